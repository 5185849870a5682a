#pragma once

#include <QByteArray>

// The settings folder that the application's store will use, named one way
// only: absolute, with symbolic links, "." and ".." resolved as far as the
// folder exists, so that every spelling of one folder (a relative
// QUORVEL_DATA_DIR, HOME through a link, APPDATA set on Linux) gives one key
// and one running program. Its bytes as the system has them.
QByteArray settingsFolderKey();
