// The program's entry procedure: single instance, resources, then the windows.
#pragma once

namespace Ostrana {

int Main(int argc, char** argv);

} // namespace Ostrana
