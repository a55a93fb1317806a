#pragma once

namespace qal {

class ApplicationFrame;
class Shell;

/// Gives the frame its three pads: the years, the tools and the end of work.
void sys_menu(ApplicationFrame& frame, Shell& shell);

} // namespace qal
