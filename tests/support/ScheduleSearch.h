#pragma once
// Unit-test support: the search for an input schedule that wins a course with a game's real rules.
//
// The test supplies a simulation, a copyable value with
//   support::Run status() const       whether the run is won, lost or still going
//   bool mayPress(int input) const    whether input (1, 2, ...) may be given in this frame
//   void advance(int input)           one frame, with that input or none (0)
//   Key key() const                   what the future depends on, apart from the frame number
//                                     (compared with <, e.g. a std::tuple)
//   double progress() const           how far along the course the run is
//   std::string why() const           in a lost run: what stopped it, e.g. "spike at x = 37"
//   static constexpr int kInputs      optional: how many different inputs there are (else 1)
//
// The search is depth first over the frames that offer a choice, giving no input first, so
// that every input comes as late as it can. A choice from which every continuation was lost is
// remembered with its frame number, so runs that meet again in the same state (on the ground
// after jumps taken at different moments) are not searched twice. The budget bounds the frames
// stepped in all.
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace support {

enum class Run { Running, Won, Lost };

struct Press {
    long frame;  // counted from the start state, which is frame 0
    int input;
};

struct SearchResult {
    bool won = false;
    std::vector<Press> presses;  // the winning schedule, in frame order
    long frames = 0;             // frames stepped by the search
    bool budgetSpent = false;
    bool anyLost = false;
    double furthest = 0;    // the progress of the furthest lost run
    std::string stoppedBy;  // what stopped it

    // One line for a failed test.
    std::string failure() const {
        std::ostringstream out;
        if (won) out << "a schedule of " << presses.size() << " presses wins";
        else if (budgetSpent) out << "the search's budget of " << frames << " frames ran out";
        else out << "no schedule wins";
        if (!won && anyLost) out << "; first obstacle it cannot pass: " << stoppedBy;
        return out.str();
    }
};

namespace detail {

template <class Sim, class = void>
struct InputCount {
    static constexpr int value = 1;
};
template <class Sim>
struct InputCount<Sim, std::void_t<decltype(Sim::kInputs)>> {
    static constexpr int value = Sim::kInputs;
};

}  // namespace detail

template <class Sim>
SearchResult findSchedule(const Sim& start, long budget) {
    struct Choice {
        Sim sim;  // the state that offers the choice
        long frame;
        int input;  // the input being tried from it
    };
    using Key = std::pair<long, decltype(start.key())>;
    // The input to try after `after` in s, or -1 when none is left.
    const auto nextInput = [](const Sim& s, int after) {
        for (int i = after + 1; i <= detail::InputCount<Sim>::value; ++i)
            if (s.mayPress(i)) return i;
        return -1;
    };
    SearchResult result;
    std::set<Key> dead;
    std::vector<Choice> path;
    Sim s = start;
    long frame = 0;
    const auto step = [&](int input) {
        if (result.frames == budget) return false;
        s.advance(input);
        ++frame;
        ++result.frames;
        return true;
    };
    const auto spent = [&] {
        result.budgetSpent = true;
        return result;
    };
    for (;;) {
        Run run = s.status();
        while (run == Run::Running && nextInput(s, 0) < 0) {
            if (!step(0)) return spent();
            run = s.status();
        }
        if (run == Run::Won) {
            for (const Choice& c : path)
                if (c.input != 0) result.presses.push_back({c.frame, c.input});
            result.won = true;
            return result;
        }
        if (run == Run::Running && !dead.count({frame, s.key()})) {
            path.push_back({s, frame, 0});
        } else {
            if (run == Run::Lost && (!result.anyLost || s.progress() > result.furthest)) {
                result.anyLost = true;
                result.furthest = s.progress();
                result.stoppedBy = s.why();
            }
            // Back to the latest choice with an input left to try: those passed on the way lead nowhere.
            while (!path.empty() && (path.back().input = nextInput(path.back().sim, path.back().input)) < 0) {
                dead.insert({path.back().frame, path.back().sim.key()});
                path.pop_back();
            }
            if (path.empty()) return result;
        }
        s = path.back().sim;
        frame = path.back().frame;
        if (!step(path.back().input)) return spent();
    }
}

// The state after the schedule is played from start, to the end of the run or maxFrames.
template <class Sim>
Sim replay(Sim s, const std::vector<Press>& presses, long maxFrames) {
    size_t next = 0;
    for (long f = 0; f < maxFrames && s.status() == Run::Running; ++f) {
        int input = 0;
        if (next < presses.size() && presses[next].frame == f) input = presses[next++].input;
        s.advance(input);
    }
    return s;
}

}  // namespace support
