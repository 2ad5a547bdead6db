#include "game/command_line.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "app/audio/audio_data.hpp"
#include "app/sprites/sprite_database.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/app_info.hpp"
#include "engine/platform/instance_lock.hpp"
#include "engine/storage/files.hpp"
#include "features/chests/chest_event_manager.hpp"
#include "features/chests/chest_manager.hpp"
#include "features/daily_rewards/monthly_daily_reward_manager.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"
#include "features/progressive_event/progressive_event_info.hpp"
#include "gameplay/pieces/game_piece_data.hpp"
#include "sdk/core/modules/installed_modules.hpp"
#include "sdk/core/settings.hpp"

namespace od {
namespace {

constexpr int kUsageStatus = 2;

std::filesystem::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "orchardrop";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("--data-dir is needed, as HOME is not set");
    return std::filesystem::path(home) / ".local/share/orchardrop";
}

std::filesystem::path ReadFolder(const std::string& folder) {
    std::error_code ignored;
    if (folder.empty() ||
        (std::filesystem::exists(folder, ignored) && !std::filesystem::is_directory(folder, ignored))) {
        throw std::runtime_error(fmt::format("\"{}\" is not a folder", folder));
    }
    return std::filesystem::absolute(folder);
}

Data ReadObjectFile(const std::string& file) {
    std::optional<std::string> text;
    try {
        // Anything larger is no settings file, and what is no regular file (/dev/zero, a pipe) may never end.
        text = ReadFile(file, kLargestStateFile);
    } catch (const StorageError& error) {
        throw std::runtime_error(error.what());
    }
    if (!text) throw std::runtime_error(fmt::format("cannot read {}: {}", file, std::strerror(ENOENT)));
    Data object = Data::Parse(*text, file);
    if (!object.IsObject()) object.Fail("expected a JSON object");
    return object;
}

/// Reads, as play reads them, the tables that it cannot go on without: a game started without one of them, or with one
/// that cannot be read, crashes or stops once it has written to the data folder. The rest are named when they are
/// met, and play goes on without them.
void ReadNeededTables() {
    // By the managers that play them, as a start reads them, but before the data folder is touched.
    ChestManager{};
    LevelChestEventManager{};
    StarChestEventManager{};
    WeeklyDailyRewardManager{};
    MonthlyDailyRewardManager{};
    SpriteDatabase::Initialize();
    Data::Load("audio").As<AudioSettings>();
    ProgressiveEndlessEventInfoList::Read(Data::Load("progressive_event/ProgressiveEventEndless"));
    GamePieceFactoryData();  // board/pieces and each set that it names
    // Its stages are read against the piece sets, which want a running game.
    const Data stages = Data::Load("board/stages");
    if (stages["stageUnlockParam"].Items().empty()) stages["stageUnlockParam"].Fail("names no stage");
    if (!stages["endless"].IsObject()) stages["endless"].Fail("expected an object");
}

/// What keeps the installed settings, module list or needed tables from loading, or lacks what the game needs of them,
/// if anything: the services cannot start without them, and a game that went on would crash, play without saves or
/// quietly lose its modules.
std::optional<std::string> InstallationFault() {
    try {
        sdk::Settings::Get();
        sdk::InstalledModules::ReadPackage();
        ReadNeededTables();
        return std::nullopt;
    } catch (const DataError& error) {
        return error.what();
    }
}

Data ReadSettingsFile(const std::string& file) {
    Data patch = ReadObjectFile(file);
    if (InstallationFault()) return patch;  // the installation is to blame, not the patch
    try {
        sdk::Settings::Check(patch);
    } catch (const DataError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
    return patch;
}

Vec2 ReadSize(const std::string& text) {
    constexpr int kSmallest = 100, kLargest = 8192;
    const auto sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels < kSmallest || pixels > kLargest) {
            throw std::runtime_error(
                fmt::format("\"{}\" is not WxH with sides of {} to {}", text, kSmallest, kLargest));
        }
        return static_cast<float>(pixels);
    };
    return {side(0), side(1)};
}

std::vector<Flag> GameFlags(GameOptions& options) {
    return {
        {"--data-dir", "DIR", "Where progress is kept (default: $XDG_DATA_HOME/orchardrop)",
         [&](const std::string& folder) { options.dataDir = ReadFolder(folder); }},
        {"--settings", "FILE", "A JSON merge patch over the service settings",
         [&](const std::string& file) { options.settingsPatch = ReadSettingsFile(file); }},
        {"--remote-config", "FILE", "A flat JSON object of remote values",
         [&](const std::string& file) { options.remoteValues = ReadObjectFile(file); }},
        {"--size", "WxH", "The window's size in pixels",
         [&](const std::string& size) { options.windowSize = ReadSize(size); }},
    };
}

void AddFlag(CLI::App& parser, const Flag& flag) {
    const auto read = [flag](const std::string& value) {
        try {
            flag.read(value);
        } catch (const std::runtime_error& error) {
            throw CLI::ValidationError(flag.name, error.what());
        }
    };
    parser.add_option_function<std::string>(flag.name, read, flag.help)->type_name(flag.valueName)->take_last();
}

}  // namespace

std::variant<GameOptions, int> ReadCommandLine(const std::string& program, int argc, const char* const* argv,
                                               std::span<const Flag> extraFlags) {
    GameOptions options;
    CLI::App parser("Drop fruit into the box and merge it.", program);
    parser.set_version_flag("--version", fmt::format("{} {}", program, AppVersion()));
    for (const Flag& flag : GameFlags(options)) AddFlag(parser, flag);
    for (const Flag& flag : extraFlags) AddFlag(parser, flag);
    try {
        parser.parse(argc, argv);
        if (const auto fault = InstallationFault()) {
            throw std::runtime_error(fmt::format("the installation in {} is broken: {}", AssetsDir().string(), *fault));
        }
        if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
        const auto refuse = [&](const std::string& fault) {
            return std::runtime_error(
                fmt::format("cannot use the data folder {}: {}", options.dataDir.string(), fault));
        };
        auto resolved = ResolveFolder(options.dataDir);
        if (const std::string* fault = std::get_if<std::string>(&resolved)) throw refuse(*fault);
        options.dataDir = std::get<std::filesystem::path>(std::move(resolved));
        if (const auto fault = ForeignFolderFault(options.dataDir)) throw refuse(*fault);
        return options;
    } catch (const CLI::Success& helpOrVersion) {
        return parser.exit(helpOrVersion);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}: {}\n", program, ReplaceAll(error.what(), "\n", " "));
        return kUsageStatus;
    }
}

int ExitStatusOf(const std::exception& error) {
    return dynamic_cast<const DataFolderError*>(&error) ? kUsageStatus : EXIT_FAILURE;
}

}  // namespace od
