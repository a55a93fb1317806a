#include "posting/ui/station_window.h"

#include "ledger/ui/account_editor.h"
#include "posting/ui/clipboard_editor.h"
#include "posting/ui/manual_page.h"
#include "posting/ui/posting_file_page.h"
#include "shell/context.h"
#include "shell/dates.h"
#include "shell/fiscal_year.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace qal {
namespace {

QString leaving_question(const User& user)
{
    const bool woman = user.has_imie.trimmed().endsWith('a', Qt::CaseInsensitive);
    return QString("Jesteś %1, że chcesz zakończyć?! Dokument nie został jeszcze zaksięgowany...")
        .arg(woman ? "pewna" : "pewien");
}

/// Hands every click and Enter of the program to a test before it reaches its control; true from the test eats it.
class InputWatch : public QObject {
public:
    explicit InputWatch(std::function<bool(QObject*)> test) : test_(std::move(test)) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (testing_ || !is_action(receiver, event))
            return false;
        const QScopedValueRollback guard(testing_, true);
        return test_(receiver);
    }

    /// What moves a document on; typing within a field does not, and so does not read the lock file at every key.
    /// A button is pressed by the mouse, by its shortcut or by the space bar.
    static bool is_action(const QObject* receiver, const QEvent* event)
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Shortcut)
            return true;
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || (key >= Qt::Key_F1 && key <= Qt::Key_F12) ||
               (key == Qt::Key_Space && qobject_cast<const QAbstractButton*>(receiver));
    }

    std::function<bool(QObject*)> test_;
    bool testing_ = false;
};

} // namespace

NewDok::NewDok(Context& context, std::unique_ptr<Station> station, const StationSlots& plugs)
    : Window("new_dok", "Wprowadzanie nowego dokumentu - stanowisko nr " + QString::number(station->number())),
      context_(context), station_(std::move(station)),
      manual_(new ManualPage(StationWork::of(context), *station_, plugs, *clipboard_sign_)),
      files_(new PostingFilePage(StationWork::of(context), plugs))
{
    clipboard_sign_->on_hover(
        [this] { clipboard_sign_->tip(context_.buf.empty() ? empty_clipboard_text : first_lines_text(context_.buf)); });
    pages_->add("Wprowadzanie ręczne", manual_);
    pages_->add("Pliki z dekretami", files_);

    const Month active = context.book().active_month();
    set_content(ui::column({
        pages_,
        ui::row({
            ui::label("lab_mies", mies(active.month) + "   " + QString::number(active.year))
                ->bold()
                ->text_colour(ui::colour::blue),
            ui::space(),
            clipboard_sign_,
            ui::stretch(),
            ui::button("bt_new_knt", "Załóż konto", [this] { create_account(); }),
            ui::button("bt_qal", "QAL", plugs.show_main_window),
            ui::button("bt_end", "Rezygnacja", [this] { cancel(); }),
        }),
    }));
    // Staggered, so that the windows of several stations do not hide one another exactly.
    move(2 * station_->number(), 2 * station_->number());
    resize(1180, 660);
}

void NewDok::activated()
{
    manual_->recalculate();
}

void NewDok::create_account()
{
    nowe_konto(context_, {});
    manual_->follow_chart();
}

void NewDok::cancel()
{
    if (!station_->lines().empty()) {
        pages_->setCurrentWidget(manual_);
        if (!ui::ask(leaving_question(context_.user), "REZYGNACJA ?!", {.icon = ui::Icon::stop, .default_no = true}))
            return manual_->focus_posting();
    }
    if (!leave_file(true))
        return;
    leaving_ = true;
    close();
}

bool NewDok::leave_file(bool may_stay)
{
    if (!files_->has_pending_changes())
        return true;
    pages_->setCurrentWidget(files_);
    return files_->leave(may_stay);
}

void NewDok::closeEvent(QCloseEvent* event)
{
    // The station's lines stay where they are, but a posting file's edits would be lost. The user may take the close
    // box back; the end of the program and a lock of the book close the window whatever the answer.
    if (!leaving_ && !leave_file(event->spontaneous()))
        return event->ignore();
    Window::closeEvent(event);
}

StationWindows::StationWindows(Context& context)
    : context_(context), input_watch_(std::make_unique<InputWatch>([this](QObject* receiver) {
          return is_in_a_station(receiver) && close_if_locked_elsewhere();
      }))
{
}

StationWindows::~StationWindows() = default;

bool StationWindows::is_in_a_station(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    const QWidget* window = widget ? widget->window() : nullptr;
    return window && std::ranges::any_of(windows_, [&](const auto& held) { return held.get() == window; });
}

bool StationWindows::close_if_locked_elsewhere()
{
    if (context_.fiscal_year.locked || !is_book_locked(context_.book().folder()))
        return false;
    context_.fiscal_year.locked = true;
    close_forbidden();
    ui::message("Księga została zablokowana w innej kopii programu - okna stanowisk zostały zamknięte.\n"
                "Dekrety wprowadzone na stanowiskach czekają na nie.",
                "Uwaga!", 0, ui::Icon::warning);
    return true;
}

bool StationWindows::claim(int station)
{
    if (close_if_locked_elsewhere())
        return false;
    std::unique_ptr<Station> claimed;
    if (!holds(station)) {
        claimed = Station::claim(context_.book(), station, context_.clock.now());
        if (!claimed)
            return false;
    }
    context_.akt_stan = station;
    windows_.at(station - 1).open(context_, std::move(claimed), plugs);
    return true;
}

void StationWindows::close_forbidden()
{
    for (int station = 1; station <= max_stan; ++station)
        if (context_.fiscal_year.locked || !context_.user.may_use_station(station))
            windows_.at(station - 1).close();
}

NewDok* StationWindows::first() const
{
    for (const auto& window : windows_)
        if (NewDok* open = window.get())
            return open;
    return nullptr;
}

} // namespace qal
