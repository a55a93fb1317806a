/*
 * Gives the program the desktop's clipboard, its openers for addresses and files, and its sound
 * output as plain functions that need a running application but no widget.
 */
#include "platform/ui/desktop.h"

#include <QAudioDevice>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QSoundEffect>

namespace qal::ui {
namespace {

bool is_wave_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    // The marks stand in bytes 0 to 3 and 8 to 11; the four bytes between them are not checked.
    return head.startsWith("RIFF") && head.endsWith("WAVE");
}

} // namespace

void copy_to_clipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString clipboard_text()
{
    return QGuiApplication::clipboard()->text();
}

bool open_address(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

bool open_document(const QString& path)
{
    return open_address(QUrl::fromLocalFile(path));
}

void play_sound(const QString& path)
{
    // The file is looked at first, because asking for the device wakes the whole sound system.
    if (!is_wave_file(path) || QMediaDevices::defaultAudioOutput().isNull())
        return;

    // Playing outlasts this call, so the effect lives on the heap and the handlers below delete
    // it; the application owns it until then.
    auto* sound = new QSoundEffect(qApp);
    sound->setSource(QUrl::fromLocalFile(path));
    sound->play();
    // The signal comes at the start as well as at the end, hence the test.
    QObject::connect(sound, &QSoundEffect::playingChanged, sound, [sound] {
        if (!sound->isPlaying())
            sound->deleteLater();
    });
    QObject::connect(sound, &QSoundEffect::statusChanged, sound, [sound] {
        if (sound->status() == QSoundEffect::Error)
            sound->deleteLater();
    });
}

} // namespace qal::ui
