// Finds what a player would see amiss on the screen as it stands: text cut off or off the screen,
// controls that a finger cannot reach, and pictures of a layer in front lying over text.
#pragma once

#include <string>
#include <vector>

namespace zubo {

struct LayoutAuditOptions {
  // Canvases sorted below this order lie behind the screen being looked at, which covers them.
  int FrontOrder = 0;
  // Parts of object paths that must be seen whole, on whichever canvas they are drawn: a banner
  // that is meant to come in front of everything.
  std::vector<std::string> Seen;
  // Parts of object paths whose faults are meant; each list says why where it is made.
  std::vector<std::string> Exceptions;
  // When given, only this is looked for: texts and controls of the screen lying under the things
  // of a layer in front whose paths hold one of these parts, such as a guide's arrow.
  std::vector<std::string> CoveredOnlyBy;
};

// One line for each fault, naming the object by its path.
std::vector<std::string> AuditLayout(const LayoutAuditOptions& options);

}  // namespace zubo
