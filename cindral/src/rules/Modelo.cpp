#include "Modelo.h"

#include "FileCheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace cindral {

namespace {

enum class Estado { Esperando, Vertices, Texturas, Normales, Caras };

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A float token, or 0 (and false) when the token is not a finite number.
bool readNumber(std::string_view token, double& value) {
    const std::string text(token);
    char* end = nullptr;
    const float f = std::strtof(text.c_str(), &end);
    value = 0;
    if (end != text.c_str() + text.size() || !std::isfinite(f)) return false;
    value = f;
    return true;
}

// A 1-based index of at most count entries, as a 0-based one.
bool readIndex(std::string_view digits, std::size_t count, std::size_t& index) {
    if (digits.empty() || digits.size() > 9) return false;
    std::size_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + std::size_t(c - '0');
    }
    if (v == 0 || v > count) return false;
    index = v - 1;
    return true;
}

struct Lector {
    Modelo& modelo;
    AvisoLectura aviso;
    Estado state = Estado::Esperando;
    int counter = 0;
    std::vector<double> vertexNumbers, textureNumbers, normalNumbers;
    Puntos positions, texcoords, normals;
    Cara current;

    void note(std::string_view token, int& count) {
        if (aviso.empty()) aviso.first = std::string(token.substr(0, 40));
        ++count;
    }

    void number(std::string_view token, std::vector<double>& list, int limit) {
        if (counter >= limit) return;
        double v;
        if (!readNumber(token, v)) note(token, aviso.badNumbers);
        list.push_back(v);
        ++counter;
    }

    void startFaces() {
        for (std::size_t i = 0; i + 2 < vertexNumbers.size(); i += 3)
            positions.push_back({vertexNumbers[i], vertexNumbers[i + 1], vertexNumbers[i + 2]});
        for (std::size_t i = 0; i + 1 < textureNumbers.size(); i += 2)
            texcoords.push_back({textureNumbers[i], textureNumbers[i + 1], 0});
        for (std::size_t i = 0; i + 2 < normalNumbers.size(); i += 3)
            normals.push_back({normalNumbers[i], normalNumbers[i + 1], normalNumbers[i + 2]});
        state = Estado::Caras;
    }

    void corner(std::string_view token) {
        const std::size_t s1 = token.find('/');
        if (s1 == std::string_view::npos) return;
        const std::size_t s2 = token.find('/', s1 + 1);
        std::size_t a, b, c;
        if (s2 == std::string_view::npos || token.find('/', s2 + 1) != std::string_view::npos ||
            !readIndex(token.substr(0, s1), positions.size(), a) ||
            !readIndex(token.substr(s1 + 1, s2 - s1 - 1), texcoords.size(), b) ||
            !readIndex(token.substr(s2 + 1), normals.size(), c)) {
            note(token, aviso.badCorners);
            return;
        }
        current.posiciones.push_back(positions[a]);
        current.texturas.push_back(texcoords[b]);
        current.normales.push_back(normals[c]);
    }

    void token(std::string_view t) {
        switch (state) {
        case Estado::Esperando:
            if (t == "v") {
                state = Estado::Vertices;
                counter = 0;
            }
            break;
        case Estado::Vertices:
            if (t == "v") {
                counter = 0;
            } else if (t == "vt") {
                state = Estado::Texturas;
                counter = 0;
            } else {
                number(t, vertexNumbers, 3);
            }
            break;
        case Estado::Texturas:
            if (t == "vt") {
                counter = 0;
            } else if (t == "vn") {
                state = Estado::Normales;
                counter = 0;
            } else {
                number(t, textureNumbers, 2);
            }
            break;
        case Estado::Normales:
            if (t == "vn") {
                counter = 0;
            } else if (t == "f") {
                startFaces();
            } else {
                number(t, normalNumbers, 3);
            }
            break;
        case Estado::Caras:
            if (t == "f") {
                modelo.caras.push_back(std::move(current));
                current = Cara{};
            } else {
                corner(t);
            }
            break;
        }
    }
};

}  // namespace

AvisoLectura leerObj(const char* data, std::size_t size, Modelo& modelo) {
    Lector r{modelo, {}, Estado::Esperando, 0, {}, {}, {}, {}, {}, {}, {}};
    std::size_t i = 0;
    while (i < size) {
        while (i < size && isSpace(data[i])) ++i;
        const std::size_t start = i;
        while (i < size && !isSpace(data[i])) ++i;
        if (i > start) r.token(std::string_view(data + start, i - start));
    }
    if (r.state == Estado::Caras) modelo.caras.push_back(std::move(r.current));
    return r.aviso;
}

std::unique_ptr<Modelo> cargarModelo(const std::string& fileName, double size) {
    auto modelo = std::make_unique<Modelo>(size);
    modelo->fileName = fileName;
    const hexabound::FileCheck file = hexabound::checkFile(fileName, kMaxBytesModelo);
    // A missing model is told once, by the line about the directory the game was started in.
    if (file.state == hexabound::FileState::Missing) return modelo;
    if (!file.readable()) {
        std::fprintf(stderr, "%s; the hero is not drawn\n", file.why.c_str());
        return modelo;
    }
    std::string bytes(std::size_t(file.bytes), '\0');
    std::ifstream in(fileName, std::ios::binary);
    if (!in.read(bytes.data(), std::streamsize(bytes.size()))) {
        std::fprintf(stderr, "%s: cannot be read; the hero is not drawn\n", fileName.c_str());
        return modelo;
    }
    const AvisoLectura aviso = leerObj(bytes.data(), bytes.size(), *modelo);
    if (!aviso.empty())
        std::fprintf(stderr, "%s: %d numbers read as 0 and %d corners skipped (first: \"%s\")\n", fileName.c_str(),
                     aviso.badNumbers, aviso.badCorners, aviso.first.c_str());
    else if (modelo->caras.empty())
        std::fprintf(stderr, "%s: no faces in it; the hero is not drawn\n", fileName.c_str());
    return modelo;
}

}  // namespace cindral
