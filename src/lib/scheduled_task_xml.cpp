/*
 * Builds the task definition as UTF-8 text and, in a separate step, turns such text into UTF-16
 * bytes. The XML heading already announces UTF-16, so the definition matches its heading only
 * after going through utf16le_with_bom, as register_task does before writing it.
 */
#include "lib/scheduled_task_xml.hpp"

#include "lib/launch_mode.hpp"
#include "platform/handles.hpp"
#include "platform/services/utf8.hpp"

namespace tavlo {

// One pass over the input, so the ampersand of an entity just written is not escaped again. The
// bytes of multi-byte UTF-8 characters never equal one of the four cases and are copied as they
// are.
std::string xml_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string task_definition_xml(const std::vector<std::string>& times, std::string_view executable) {
  std::string triggers;
  for (const auto& time : times) {
    triggers += "<TimeTrigger><StartBoundary>" + time + "</StartBoundary><Enabled>true</Enabled></TimeTrigger>";
  }
  // Invalid bytes are replaced first, then the path is escaped, and the outer quotes are added
  // last so that they stay literal. They keep a path such as /opt/My App/tavlo together as one
  // command.
  const std::string command = "\"" + xml_escape(services::valid_utf8(executable)) + "\"";
  // The Context of the actions must equal the id of the principal, here "Author", for the logon
  // and privilege settings to apply to them. StartWhenAvailable allows a missed start to run
  // later.
  return "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
         "<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">\n"
         "  <RegistrationInfo><Description>" +
         std::string(kTaskDescription) +
         "</Description></RegistrationInfo>\n"
         "  <Triggers>" +
         triggers +
         "</Triggers>\n"
         "  <Principals><Principal id=\"Author\"><LogonType>InteractiveToken</LogonType>"
         "<RunLevel>LeastPrivilege</RunLevel></Principal></Principals>\n"
         "  <Settings>\n"
         "    <MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>\n"
         "    <DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>\n"
         "    <StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>\n"
         "    <StartWhenAvailable>true</StartWhenAvailable>\n"
         "    <RunOnlyIfNetworkAvailable>false</RunOnlyIfNetworkAvailable>\n"
         "    <WakeToRun>true</WakeToRun>\n"
         "    <ExecutionTimeLimit>PT30M</ExecutionTimeLimit>\n"
         "    <Enabled>true</Enabled>\n"
         "  </Settings>\n"
         "  <Actions Context=\"Author\"><Exec><Command>" +
         command + "</Command><Arguments>" + std::string(lib::kScheduledArgument) +
         "</Arguments></Exec></Actions>\n"
         "</Task>";
}

// GLib returns null for invalid UTF-8, so the text is repaired before the conversion. `units`
// starts at 0, which keeps the loop from touching a null result.
std::string utf16le_with_bom(std::string_view utf8) {
  const std::string text = services::valid_utf8(utf8);
  glong units = 0;
  const Owned<gunichar2, g_free> utf16(
      g_utf8_to_utf16(text.data(), static_cast<glong>(text.size()), nullptr, &units, nullptr));
  std::string bytes = "\xFF\xFE";
  // Two bytes for the mark and two per unit: "é" is one unit and gives 4 bytes, while a character
  // above U+FFFF takes two units and gives 6.
  bytes.reserve(2 + 2 * static_cast<std::size_t>(units));
  for (glong i = 0; i < units; ++i) {
    // Low byte first by arithmetic, whatever the machine's own byte order: U+20AC becomes AC 20.
    bytes += static_cast<char>(utf16.get()[i] & 0xFF);
    bytes += static_cast<char>(utf16.get()[i] >> 8);
  }
  return bytes;
}

}  // namespace tavlo
