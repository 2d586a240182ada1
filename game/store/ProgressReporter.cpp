/*
 * Keeps one process-wide reporter pointer: null until Register stores one, replaced by a later
 * Register, cleared by null.
 */
#include "ProgressReporter.h"

namespace floe {
namespace {
ProgressReporter*& Registered() {
    static ProgressReporter* reporter = nullptr;
    return reporter;
}
}  // namespace

ProgressReporter* ProgressReporter::Current() { return Registered(); }
void ProgressReporter::Register(ProgressReporter* reporter) { Registered() = reporter; }

}  // namespace floe
