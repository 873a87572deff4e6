/*
 * Finds the command a call names, reads its arguments, runs it and sends the reply. Each entry of
 * the table pairs a name with an instance of run, which is built at compile time from the
 * command's function and its argument descriptions. invoke_handler then runs the entry on the spot
 * or gives it to run_as_task, which moves the call to a task. Both ways send the result through
 * the call's own reply.
 */
#include "app/commands/invoke_handler.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>
#include <utility>

#include "app/commands/arguments.hpp"
#include "app/commands/config_commands.hpp"
#include "app/commands/engine_commands.hpp"
#include "app/commands/shell_commands.hpp"
#include "app/commands/update_commands.hpp"
#include "app/json/payloads.hpp"
#include "app/settings_window/settings_window.hpp"
#include "app/shell.hpp"
#include "host/call.hpp"

namespace trevale {
namespace {

// The texts are the keys that the page must send. run takes these objects as reference template
// parameters, so they need static storage and cannot be locals.
constexpr Argument<Config> config{"config"};
constexpr Argument<std::optional<Config>> base_config{"baseConfig"};
constexpr Argument<std::string> hotkey{"hotkey"};
constexpr Argument<MacroMode> mode{"mode"};
constexpr Argument<CalibrationKind> kind{"kind"};
constexpr Argument<std::optional<std::string>> channel{"channel"};
constexpr CallingWindow calling_window;

template <class T>
host::CommandResult as_result(const T& value) {
    return to_json(value);
}

// Chosen over the overload above for commands that can fail, since it is the more specialised one.
// An Answer<> has no value to convert, so its success is sent as the JSON text null.
template <class T>
host::CommandResult as_result(const Answer<T>& answer) {
    if (!answer) return std::unexpected(answer.error());
    if constexpr (std::is_void_v<T>) {
        return "null";
    } else {
        return to_json(*answer);
    }
}

// Reads the arguments in order and, unless one of them fails, runs the body on them.
template <auto Body, const auto&... Arguments>
host::CommandResult run(Shell& shell, [[maybe_unused]] const host::Call& call) {
    const auto run_body = [&shell](auto&&... read) -> host::CommandResult {
        // Holds one pointer for each argument, null where reading worked. If config reads well and
        // baseConfig does not, the list is {nullptr, &error}: that error is returned and
        // save_config is not called. The element type is spelled out because a command without
        // arguments gives an empty list.
        for (const auto* error :
             std::initializer_list<const std::string*>{(read ? nullptr : &read.error())...}) {
            if (error) return std::unexpected(*error);
        }
        // The call inside decltype is not evaluated, so nothing is moved out of the arguments
        // before the real call below.
        if constexpr (std::is_void_v<decltype(Body(shell, std::move(*read)...))>) {
            Body(shell, std::move(*read)...);
            return "null";
        } else {
            return as_result(Body(shell, std::move(*read)...));
        }
    };
    return run_body(Arguments.read(call)...);
}

// A command that may block runs as a task, so that the windows stay alive meanwhile.
enum class Runs : std::uint8_t { Inline, AsTask };

// task_failure matters only for entries that run as tasks. Left empty, the page gets the bare
// reason.
struct Command {
    std::string_view name;
    host::CommandResult (*run)(Shell&, const host::Call&);
    Runs runs = Runs::Inline;
    std::string_view task_failure = {};  // goes before the reason why no task could be started
};

// The names are what the page calls and may differ from the function, as list_open_windows_cmd
// does. A new command needs its function, its arguments in the order of the function's parameters
// after the shell, and AsTask if it may wait on a dialog, the network or a device.
constexpr auto commands = std::to_array<Command>({
    {"save_config", run<save_config, config, base_config>},
    {"evaluate_config", run<evaluate_config, config>},
    {"game_key_uses", run<game_key_uses, config, hotkey>},
    {"get_default_config", run<get_default_config>},
    {"get_config_revision", run<get_config_revision>},
    {"import_config_file", run<import_config_file>, Runs::AsTask, "falha ao abrir diálogo de importação: "},
    {"export_config_file", run<export_config_file, config>, Runs::AsTask,
     "falha ao abrir diálogo de exportação: "},
    {"get_app_info", run<get_app_info>},
    {"get_runtime_status", run<get_runtime_status>},
    {"set_active_mode", run<set_active_mode, mode>},
    {"toggle_controller_now", run<toggle_controller_now>},
    {"resync_rotation_now", run<resync_rotation_now>},
    {"get_rotation_telemetry", run<get_rotation_telemetry>},
    {"start_calibration", run<start_calibration, kind>},
    {"start_hotkey_capture", run<start_hotkey_capture>},
    {"cancel_hotkey_capture", run<cancel_hotkey_capture>},
    {"show_settings_window", run<mark_shown_and_reveal, calling_window>},
    {"settings_heartbeat", run<settings_heartbeat, calling_window>},
    {"open_data_folder", run<open_data_folder>},
    {"list_open_windows_cmd", run<list_open_windows>, Runs::AsTask},
    {"get_live_gamepad", run<get_live_gamepad>, Runs::AsTask},
    {"pending_update", run<pending_update, channel>},
    {"check_for_updates", run<check_for_updates, channel>, Runs::AsTask},
    {"install_update_now", run<install_update_now, channel>, Runs::AsTask},
});

void run_as_task(const Command& command, Shell& shell, host::Call call) {
    // Shared, because a task that fails to start is dropped, and the call must still get the reason.
    const auto shared = std::make_shared<host::Call>(std::move(call));
    // The task keeps references to the command and the shell. The command is an entry of the
    // static table, but the shell has to outlive the task.
    const auto started = shell.tasks.spawn(
        "trevale-command", [&command, &shell, shared] { shared->reply.send(command.run(shell, *shared)); });
    if (!started)
        shared->reply.send(std::unexpected(std::string(command.task_failure) + to_string(started.error())));
}

}  // namespace

// An inline command has sent its reply by the time this returns, whereas a task may still be
// running. True therefore means that the name was known, not that the command succeeded.
bool invoke_handler(Shell& shell, host::Call& call) {
    const auto* command = std::ranges::find(commands, call.command, &Command::name);
    if (command == commands.end()) return false;
    if (command->runs == Runs::AsTask) {
        // The call is moved from here on, so nothing after this may use it.
        run_as_task(*command, shell, std::move(call));
    } else {
        call.reply.send(command->run(shell, call));
    }
    return true;
}

}  // namespace trevale
