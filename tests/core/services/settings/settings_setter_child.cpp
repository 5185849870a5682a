// A running instance's store of one settings folder: loads it, prints
// "ready", then sets KEY to each line it reads from standard input and
// prints "set" (or "failed") once that write has completed; ends at the end
// of its input.

#include "services/settings/json_settings_service.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: settings_setter_child FOLDER KEY\n");
        return 2;
    }
    JsonSettingsService settings{std::filesystem::path(argv[1])};
    const QString key = QString::fromLocal8Bit(argv[2]);
    std::cout << "ready" << std::endl;
    for (std::string value; std::getline(std::cin, value);) {
        try {
            settings.setString(key, QString::fromStdString(value)).waitForFinished();
            std::cout << "set" << std::endl;
        } catch (const std::exception&) {
            std::cout << "failed" << std::endl;
        }
    }
    return 0;
}
