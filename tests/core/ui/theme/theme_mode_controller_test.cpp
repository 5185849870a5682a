/*
 * Checks how the theme mode is read from a settings file, changed at run time and written back.
 * The fixture owns a temporary folder; a test may first put settings.json there, then start()
 * builds the settings service on that folder and hands it to a provider container as an override.
 * The tests read or listen to themeModeProvider, change it through its controller and compare the
 * mode in memory with the bytes on disk. Changes give back a future for the write, which a test
 * has to wait for before it looks at the file.
 */
#include "ui/theme/theme_mode_controller.h"

#include "app/app_providers/app_providers.h"
#include "services/settings/json_settings_service.h"

#include <gtest/gtest.h>

#include <QFuture>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The real settings store on a temporary folder, so that what the controller
// stores is checked in the file itself.
class ThemeModeControllerTest : public testing::Test {
protected:
    QTemporaryDir root_;
    // Built from root_, so root_ must stay declared before it.
    fs::path file_ = fs::path(root_.path().toStdString()) / "settings.json";

    // The stream is a temporary: the file is flushed and closed when the statement ends, before a
    // test goes on to start().
    void givenFile(const std::string& bytes) { std::ofstream(file_, std::ios::binary) << bytes; }

    // Gives an empty string when the file does not exist, since the unopened stream yields no
    // bytes.
    std::string fileBytes() const
    {
        std::ifstream stream(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    std::unique_ptr<ProviderContainer> start()
    {
        settings_ = std::make_shared<JsonSettingsService>(root_.path().toStdString());
        return std::make_unique<ProviderContainer>(
            std::vector<Override>{settingsServiceProvider.overrideWithValue(settings_)});
    }

    // Keeps the service alive until after the container, which is a local of the test body, is
    // gone.
    std::shared_ptr<SettingsService> settings_;
};

struct StoredCase {
    const char* file;
    ThemeMode mode;
};

// WithParamInterface adds just GetParam(), because the fixture already brings testing::Test with
// it.
class ThemeModeFromFile : public ThemeModeControllerTest, public testing::WithParamInterface<StoredCase> { };

} // namespace

TEST_P(ThemeModeFromFile, OnlyTheExactNamesChooseAMode)
{
    givenFile(GetParam().file);
    const auto container = start();
    EXPECT_EQ(container->read(themeModeProvider), GetParam().mode) << GetParam().file;
}

// Wrong case, a leading space, an unknown name, a number and a missing key all have to end in
// system rather than in an error.
INSTANTIATE_TEST_SUITE_P(Stored, ThemeModeFromFile,
    testing::Values(StoredCase{"{\"themeMode\": \"light\"}", ThemeMode::light},
        StoredCase{"{\"themeMode\": \"dark\"}", ThemeMode::dark},
        StoredCase{"{\"themeMode\": \"system\"}", ThemeMode::system},
        StoredCase{"{\"themeMode\": \"Dark\"}", ThemeMode::system},
        StoredCase{"{\"themeMode\": \" light\"}", ThemeMode::system},
        StoredCase{"{\"themeMode\": \"auto\"}", ThemeMode::system},
        StoredCase{"{\"themeMode\": 2}", ThemeMode::system},
        StoredCase{"{\"locale\": \"de\"}", ThemeMode::system}));

TEST_F(ThemeModeControllerTest, NoFileFollowsTheSystemAndWritesNothing)
{
    const auto container = start();
    EXPECT_EQ(container->read(themeModeProvider), ThemeMode::system);
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(ThemeModeControllerTest, TogglingCyclesAndStoresEachMode)
{
    const auto container = start();
    auto& controller = container->controller(themeModeProvider);
    std::vector<ThemeMode> seen;
    auto subscription
        = container->listen(themeModeProvider, [&](const ThemeMode& mode) { seen.push_back(mode); });

    // The cycle starts from system, as there is no file. The bytes are compared exactly: two
    // spaces of indent and no newline at the end.
    const std::pair<ThemeMode, const char*> steps[] = {
        {ThemeMode::light, "{\n  \"themeMode\": \"light\"\n}"},
        {ThemeMode::dark, "{\n  \"themeMode\": \"dark\"\n}"},
        {ThemeMode::system, "{\n  \"themeMode\": \"system\"\n}"},
    };
    for (const auto& [mode, bytes] : steps) {
        QFuture<void> written = controller.toggle();
        // In force before the write has finished.
        EXPECT_EQ(container->read(themeModeProvider), mode);
        written.waitForFinished();
        EXPECT_EQ(fileBytes(), bytes);
    }
    // Three entries for three toggles: listening does not report the mode already in force.
    EXPECT_EQ(seen, (std::vector<ThemeMode>{ThemeMode::light, ThemeMode::dark, ThemeMode::system}));
}

TEST_F(ThemeModeControllerTest, SettingTheCurrentModeWritesItAgainButRebuildsNothing)
{
    givenFile("{\"themeMode\": \"dark\"}");
    const auto container = start();
    auto& controller = container->controller(themeModeProvider);
    int notified = 0;
    auto subscription = container->listen(themeModeProvider, [&](const ThemeMode&) { ++notified; });
    // With the file gone, finding it again below proves that set() wrote it.
    fs::remove(file_);

    controller.set(ThemeMode::dark).waitForFinished();

    EXPECT_EQ(notified, 0);
    EXPECT_EQ(fileBytes(), "{\n  \"themeMode\": \"dark\"\n}");
}

TEST_F(ThemeModeControllerTest, FailedWriteFailsTheCompletionAndKeepsTheNewMode)
{
    givenFile("{\"themeMode\": \"dark\"}");
    const auto container = start();
    auto& controller = container->controller(themeModeProvider);
    // Without its folder no write can make its temporary file.
    fs::remove_all(file_.parent_path());

    QFuture<void> written = controller.toggle();
    // waitForFinished() rethrows the exception held by the future; toggle() itself must return
    // normally.
    EXPECT_THROW(written.waitForFinished(), std::runtime_error);

    // The step after dark is system, and the failed write does not roll it back.
    EXPECT_EQ(container->read(themeModeProvider), ThemeMode::system);
    EXPECT_FALSE(fs::exists(file_));
}
