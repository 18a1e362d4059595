#pragma once

class VYRMarshal;
class VYRUnicodeString;
class l_VYRDialog;

/// How combos and lists record a line, and what they print when a replay cannot find it.
namespace listRecord {

/// With placeholders for what differs from run to run.
void writeText(VYRMarshal& stream, VYRUnicodeString text);

/// Names the control, as a "Combo" for instance, and its fathers.
void printIdentity(const char* kind, const l_VYRDialog& control);
/// Names the line, as the "line selected" for instance, and then the control.
void printMissingLine(const char* role, const char* line, const char* kind, const l_VYRDialog& control);

} // namespace listRecord
