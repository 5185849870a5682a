#pragma once

#include <QString>

// The absolute path of the running executable, empty when the system cannot
// tell. Relative paths of the project are resolved against its folder and
// never against the working directory, so that a library planted where the
// program happens to be started cannot be loaded.
QString executablePath();
