#include "app/sequencer/action_sequencer.hpp"

#include "app/rotations/runner.hpp"
#include "app/sequencer/combo_run.hpp"
#include "app/sequencer/waiting.hpp"
#include "base/log.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::sequencer"};

class ActionSequencer {
public:
    explicit ActionSequencer(SequencerContext& context)
        : context_(context), combo_(context), rotation_(context) {}

    void run() {
        while (!stopped_ && !context_.engine.shutting_down) {
            const auto command = wait_command(context_.commands, context_.waiter, tick());
            if (command) {
                std::visit([this](const auto& received) { handle(received); }, *command);
            } else if (command.error() == NoCommand::Disconnected) {
                stopped_ = true;
            }
        }
    }

private:
    // Does what is due. The result is how long the thread may then wait for a command.
    Duration tick() {
        // A resync that cuts an armed action short comes before any further command.
        do {
            if (const auto resync = context_.shared.take_resync_request()) {
                combo_.interrupt_cancelled_post_combo();
                rotation_.start_session(*resync);
            }
            rotation_.tick();
        } while (context_.shared.resync_pending());

        if (!context_.engine.rotation_active()) return combo_.tick();
        // A combo may slip in while the mode is being saved; its post-combo would stay pending for ever.
        combo_.cancel_post_combo();
        return rotation_.receive_timeout();
    }

    void handle(const sequencer_command::TriggerCombo& trigger) {
        if (context_.engine.rotation_active()) {
            rotation_.manual_request(trigger.guard);
        } else {
            combo_.trigger(trigger);
        }
    }

    void handle(const sequencer_command::NextRotationAction& request) {
        rotation_.manual_request(request.guard);
    }

    // The next tick reads the new configuration.
    void handle(sequencer_command::ConfigChanged /*command*/) {}

    void handle(sequencer_command::UndoIndicatorDrag /*command*/) { rotation_.undo_indicator_drag(); }

    void handle(sequencer_command::Reset /*command*/) {
        combo_.cancel_post_combo();
        rotation_.reset_rotation();
    }

    void handle(sequencer_command::Shutdown /*command*/) { stopped_ = true; }

    SequencerContext& context_;
    ComboRun combo_;
    RotationRunner rotation_;
    bool stopped_ = false;
};

}  // namespace

void run_action_sequencer(SequencerContext context) {
    ActionSequencer(context).run();

    context.shared.lure_active = false;
    context.shared.sequence_running = false;
    context.shared.post_combo_pending = false;
    context.engine.publish_sequencer_visuals({});
    logger.debug("thread ActionSequencer encerrada");
}

}  // namespace trevale
