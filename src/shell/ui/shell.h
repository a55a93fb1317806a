#pragma once

#include "platform/files/files.h"
#include "platform/ui/application.h"
#include "platform/values/result.h"

#include <memory>

namespace qal {

class ApplicationFrame;
class Starter;
struct Context;

/// The windows that work on an open book. They are destroyed before the book is closed.
class BookWindows {
public:
    virtual ~BookWindows() = default;

    /// Opens the main window.
    virtual void open_main_window() = 0;
    /// The main window or a station window is open.
    virtual bool any_open() const = 0;
    /// Brings the main window forward or, without it, the first station window.
    virtual void bring_forward() = 0;
};

/// Where the later subsystems plug into the shell. An empty slot shows no menu item and no button.
struct ShellSlots {
    std::function<std::unique_ptr<BookWindows>()> book_windows; ///< makes the windows of a book just opened
    std::function<void(const QString& topic)> tev_help;         ///< shows a help text
    std::function<void(Context&)> imp_qal;                      ///< the dialog that imports a DOS book into a year
    ui::Handler game1;                                          ///< "Biorytmy"
    ui::Handler game2;                                          ///< "Powinowactwa"
    ui::Handler ended;                                          ///< everything is closed: leave the event loop
};

/// The life of the program: its start, the start-up menu, the opening of a year, its errors and its end.
class Shell {
public:
    /// The context has its launch folder, and outlives the shell.
    Shell(Context& context, ShellSlots plugs);
    ~Shell();

    Context& context() const { return context_; }
    /// What the shell was given to open.
    const ShellSlots& plugs() const { return plugs_; }

    /// Starts up, or ends after asking for the working root. Call it from the event loop.
    void start();
    /// Opens a year's book and its main window; while a book is in use, only brings its window forward.
    void main_qal(int year);
    /// Ends the program in order: the stations are released and the frame's place is saved.
    void koniec_pracy();
    /// Makes a real folder the working root of this run, as the start-up would: its years, making this year's when
    /// it has none, its companies, rates and settings, and a start-up menu of its years. An open book stays open.
    Result<> move_working_root(const QString& folder);

    /// The main window or a station window is open.
    bool book_in_use() const;
    /// Closes the book unless it is in use. It does so at once, so not from a handler of one of the book's windows.
    void close_idle_book();
    /// The main window is closing: the book follows it unless a station window is still open.
    void main_window_closed();
    /// Closes every window of the book but `spared`, which releases the stations.
    void close_windows(const QWidget* spared = nullptr);
    /// Cancels all dialogs and, once their callers have returned, closes the book and runs `next`. Safe anywhere.
    void close_book_then(ui::Handler next);

private:
    void close_book();
    void defer(ui::Handler action);
    void first_launch();
    void show_frame();
    bool open_book();
    bool start_new_book(int year);
    void handle_error(const Error& error);
    void end(ui::Handler last_words = {});

    Context& context_;
    const ShellSlots plugs_;
    /// What writes pass over so that the user's own goes on is told to the error log of the working root.
    const FileTroubleLog file_troubles_;
    QObject deferred_; ///< calls that are put off die with it
    std::unique_ptr<Starter> splash_;
    std::unique_ptr<ApplicationFrame> frame_;
    std::unique_ptr<BookWindows> windows_;
    int outermost_loop_ = 0;
    bool reporting_ = false;
    bool ending_ = false;
};

} // namespace qal
