/*
 * Passes nest: only the outermost constructor takes a new number, and its destructor sets
 * Current() back to 0.
 */
#include "engine/objects/DrawPass.h"

namespace engine {

namespace {
uint64_t lastPass = 0;
uint64_t openPass = 0;
int depth = 0;
}  // namespace

DrawPass::DrawPass() {
    if (depth++ == 0) openPass = ++lastPass;
}

DrawPass::~DrawPass() {
    if (--depth == 0) openPass = 0;
}

uint64_t DrawPass::Current() {
    return openPass;
}

}  // namespace engine
