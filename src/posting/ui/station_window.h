#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "posting/station.h"
#include "posting/ui/station_slots.h"

namespace qal {

class ManualPage;
class PostingFilePage;
struct Context;

/// `new_dok`, the window of one station, which it holds until it closes.
class NewDok : public ui::Window {
public:
    NewDok(Context& context, std::unique_ptr<Station> station, const StationSlots& plugs);

private:
    void activated() override;
    void escape() override { cancel(); }
    void closed() override { station_.reset(); }
    void closeEvent(QCloseEvent* event) override;

    void create_account();
    /// `pole_end`: closes the window, after a question when the document has lines.
    void cancel();
    /// Settles the posting file's pending changes; false when the user stays, which only `may_stay` offers.
    bool leave_file(bool may_stay);

    Context& context_;
    std::unique_ptr<Station> station_;
    ui::Label* clipboard_sign_ = ui::label("lab_buf", "bufor aktywny")->bold()->text_colour(ui::colour::red);
    ui::PageFrame* pages_ = ui::page_frame("pg_dok");
    ManualPage* manual_;
    PostingFilePage* files_;
    bool leaving_ = false; ///< cancel has asked its questions
};

/// The station windows of this copy of the program, at most one for each station. They close with it.
class StationWindows {
public:
    explicit StationWindows(Context& context);
    ~StationWindows();

    /// Claims a station and opens its window, or brings that forward. False when another copy holds the station.
    bool claim(int station);
    /// Whether the station's window is open here.
    bool holds(int station) const { return windows_.at(station - 1).get() != nullptr; }
    /// The open window of the lowest station, or null.
    NewDok* first() const;
    /// Closes the windows of the stations that the user may not use, and all in a locked book. Their lines stay.
    void close_forbidden();

    /// Filled by the application before the first claim.
    StationSlots plugs;

private:
    /// Another copy may lock the book: a station that meets the lock at its next click or Enter closes, and so do
    /// the other stations of this copy. True when it did.
    bool close_if_locked_elsewhere();
    /// Whether the object is, or lies in, one of the open station windows.
    bool is_in_a_station(const QObject* object) const;

    Context& context_;
    std::array<ui::Single<NewDok>, max_stan> windows_;
    std::unique_ptr<QObject> input_watch_;
};

} // namespace qal
