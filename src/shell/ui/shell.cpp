/*
 * Carries the program from start-up to exit: it enters the working root, shows the frame and its
 * menu, logs and shows errors, and takes the book and its windows down in order. Work that could
 * destroy a window whose handler is still running is queued on `deferred_` and done from the event
 * loop. `outermost_loop_`, noted in `start`, tells whether a dialog's nested loop is still
 * running. `reporting_` and `ending_` keep error reports and the shutdown from starting a second
 * time inside themselves.
 */
#include "shell/ui/shell.h"

#include "platform/ui/kit.h"
#include "shell/context.h"
#include "shell/error_log.h"
#include "shell/start_up.h"
#include "shell/ui/application_frame.h"
#include "shell/ui/error_messages.h"
#include "shell/ui/maintenance.h"
#include "shell/ui/root_folder_dialog.h"
#include "shell/ui/splash.h"
#include "shell/ui/start_menu.h"
#include "shell/version.h"

#include <QDialog>
#include <QScopedValueRollback>
#include <QThread>

namespace qal {
namespace {

// A dialog run from a handler adds one to this level, so a level above `outermost_loop_` means
// that the dialog's caller is still on the stack.
int loop_level()
{
    return QThread::currentThread()->loopLevel();
}

using Windows = std::vector<QPointer<QWidget>>;

// The pointers are guarded, since closing or deleting one window may destroy another in the list,
// whose entry then turns null. The frame is left out because it outlives the book.
Windows modeless_windows()
{
    Windows windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<ui::Window*>(window) && !dynamic_cast<ApplicationFrame*>(window))
            windows.emplace_back(window);
    return windows;
}

void cancel_front_dialog()
{
    QWidget* front = QApplication::activeModalWidget();
    if (auto* own = dynamic_cast<ui::Dialog*>(front))
        own->reject();
    else if (auto* standard = qobject_cast<QDialog*>(front))
        standard->reject();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

Shell::Shell(Context& context, ShellSlots plugs)
    : context_(context), plugs_(std::move(plugs)), file_troubles_([this](const Error& trouble) {
          log_error(error_log_in(context_.root.p_main), trouble, context_.clock.now());
      })
{
    ui::Application::current().error_handler = [this](const Error& error) { handle_error(error); };
}

Shell::~Shell()
{
    close_book();
    // The handler captures this shell, so it must not stay installed after the shell is gone.
    ui::Application::current().error_handler = {};
}

void Shell::start()
{
    // Relies on being called from the event loop. Under a single loop the level is 1; a dialog
    // opened later raises it to 2, which `close_book_then` waits out.
    outermost_loop_ = loop_level();
    ui::guarded([this] {
        const QString working_root = read_launch_folder(context_);
        if (working_root.isEmpty())
            return first_launch();
        if (const auto entered = enter_working_root(context_, working_root); !entered)
            return ui::message(entered.refusal());
        comm_ini(context_);
        show_frame();
    });
    // Without a frame there is nothing to work in, so the first launch and a refused working root
    // both end the program here.
    if (!frame_)
        end();
}

void Shell::first_launch()
{
    if (const auto folder = get_sys_dir(context_.paths, context_.root, context_.root.cur_dir + "/dane"))
        point_to_working_root(context_.root, context_.installation, *folder);
    ui::message("Teraz uruchom program ponownie...", "To jeszcze nie koniec...", 5);
}

void Shell::show_frame()
{
    frame_ = std::make_unique<ApplicationFrame>(context_.installation, context_.main_adr, context_.clock,
                                                load_settings<FrameGeometry>(context_.root.p_main));
    sys_menu(*frame_, *this);
    splash_ = std::make_unique<Starter>(load_settings<BookVersion>(context_.root.p_main));
    splash_->show();
    frame_->open();
}

Result<> Shell::move_working_root(const QString& folder)
{
    // Kept so that a refusal leaves the root as it was, whatever the attempt had already changed
    // in it.
    const WorkingRoot before = context_.root;
    if (const auto entered = enter_working_root(context_, folder); !entered) {
        context_.root = before;
        return entered;
    }
    comm_ini(context_);
    if (context_.open_book)
        context_.root_settings.restore_year_copies(context_.book().folder());
    if (frame_) {
        frame_->clear_pads();
        sys_menu(*frame_, *this);
    }
    return {};
}

void Shell::koniec_pracy()
{
    const ui::WaitLine wait("Zamykanie systemu, czekaj... ");
    // Runs later, from the queue. `end` calls it before resetting the frame, so the placement can
    // still be read.
    end([this] { save_settings(context_.root.p_main, frame_->placement()); });
}

void Shell::end(ui::Handler last_words)
{
    // A second call returns at once and its `last_words` are dropped; the first call's stand.
    if (std::exchange(ending_, true))
        return;
    close_book_then([this, last_words] {
        try {
            if (last_words)
                last_words();
        } catch (const Error& error) {
            // Caught here so that a failure in the last words cannot stop the frame from being
            // released and `ended` from being called.
            show_error(error, context_.clock.now());
        }
        splash_.reset();
        frame_.reset();
        ui::guarded(plugs_.ended);
    });
}

bool Shell::book_in_use() const
{
    return windows_ && windows_->any_open();
}

void Shell::close_idle_book()
{
    if (!book_in_use())
        close_book();
}

void Shell::main_window_closed()
{
    if (frame_ && !ending_)
        frame_->open();
    // Queued, so that the closing window's own handler has returned before the book can destroy
    // it. Inside a nested loop nothing is closed, as the dialog there may still be using the book.
    defer([this] {
        if (loop_level() == outermost_loop_)
            close_idle_book();
    });
}

void Shell::defer(ui::Handler action)
{
    QMetaObject::invokeMethod(&deferred_, std::move(action), Qt::QueuedConnection);
}

void Shell::close_windows(const QWidget* spared)
{
    for (const auto& window : modeless_windows())
        if (window && window != spared)
            window->close();
}

void Shell::close_book()
{
    if (!context_.open_book)
        return;
    // Closing first gives the windows their close events; the deletions below then take whatever
    // is left, including a window that refused to close.
    close_windows();
    windows_.reset();
    // Whoever opened it, no window may outlive the book that it shows.
    for (const auto& window : modeless_windows())
        delete window.data();
    context_.open_book.reset();
    context_.user = {};
}

// Each pass cancels the front dialog and queues another pass. With two nested dialogs over an
// outermost level of 1, the level goes 3, 2, 1, so the book is closed on the third pass at the
// earliest.
void Shell::close_book_then(ui::Handler next)
{
    defer([this, next = std::move(next)] {
        // A dialog lives on the stack of a handler that may belong to one of the book's windows.
        if (loop_level() > outermost_loop_) {
            cancel_front_dialog();
            return close_book_then(next);
        }
        close_book();
        ui::guarded(next);
    });
}

void Shell::handle_error(const Error& error)
{
    // A timer or a repaint behind the message would otherwise meet the same fault and pile up messages.
    if (reporting_ || ending_)
        return;
    // Goes round through the queue for as long as this holds, so the error is neither logged nor
    // shown before then.
    if (Database::any_open())
        return defer([this, error] { handle_error(error); });
    log_error(error_log_in(context_.root.p_main), error, context_.clock.now());
    if (error.kind() == ErrorKind::damaged) {
        // As last words, the repair runs when the book and its windows are already closed.
        return end([this, error] {
            napraw(context_, error);
            ui::message("Teraz program zostanie zamknięty - uruchom go ponownie...", "Zamykanie po awarii...", 4);
        });
    }
    // Set back on leaving the scope, even by an exception. Errors that arrive until then are
    // dropped by the test above.
    const QScopedValueRollback reporting(reporting_, true);
    show_error(error, context_.clock.now());
    if (error.kind() == ErrorKind::internal)
        end();
}

} // namespace qal
