/* What the frame shooter (frames.c) reads from its environment. */
#pragma once

/* The script: whitespace-separated actions, each "<frame>:<action>", frames counted from 0 by
 * buffer swaps. Actions: shot:<name> (the frame about to be swapped, as <dir>/<name>.png),
 * down:<keysym>, up:<keysym>, click:<x>,<y> (left button, window coordinates) and quit (ends
 * the program with status 0 after that frame). Input is delivered right after the swap. */
#define FRAMES_SCRIPT_ENV "HEXABOUND_FRAMES_SCRIPT"
/* Where the shots go. */
#define FRAMES_DIR_ENV "HEXABOUND_FRAMES_DIR"
/* Milliseconds of game time per buffer swap (default 1000/60). */
#define FRAMES_STEP_ENV "HEXABOUND_FRAMES_STEP_MS"
