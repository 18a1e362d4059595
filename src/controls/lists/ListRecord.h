#pragma once

class l_VYRDialog;

/// What combos and lists print when a replay cannot find a recorded line.
namespace listRecord {

/// Names the control, as a "Combo" for instance, and its fathers.
void printIdentity(const char* kind, const l_VYRDialog& control);
/// Names the line, as the "line selected" for instance, and then the control.
void printMissingLine(const char* role, const char* line, const char* kind, const l_VYRDialog& control);

} // namespace listRecord
