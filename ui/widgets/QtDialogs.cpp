#include "QtDialogs.h"

#include "CloseOnlyTitleBar.h"
#include "FocusFramedButton.h"
#include "RussianFileDetails.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>

#include <cstdio>

namespace {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Gives the buttons that a message box makes itself the focus frame of the program's own buttons: each is
// drawn as Qt draws it, then framed while it has the focus.
class ButtonFocusFrames final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || drawing_)
            return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        drawing_ = true;
        QCoreApplication::sendEvent(button, event);
        drawing_ = false;
        if (button->hasFocus()) {
            QPainter painter(button);
            FocusFramedButton::drawFocusFrame(painter, *button);
        }
        return true;
    }

private:
    bool drawing_ = false;
};

// What a title bar needs besides its caption: the window's icon, the close button, the frame and the gaps
// between them, with room to spare for a window manager whose title font is wider than ours.
constexpr int kTitleBarExtras = 120;

// A message box has only a close button in its title bar, and is wide enough for the window manager to show
// its whole caption; Qt sizes it by its text and buttons alone, so that a short text under a longer caption
// would have the caption cut.
int runMessageBox(QMessageBox& box)
{
    box.setWindowFlags(CloseOnlyTitleBar::kWindowFlags);
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int titleWidth =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 3 / 2 + kTitleBarExtras;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    auto* frames = new ButtonFocusFrames(&box);
    for (QAbstractButton* button : box.buttons())
        button->installEventFilter(frames);
    box.winId();
    CloseOnlyTitleBar::describeToWindowManager(&box);
    return box.exec();
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogOptions& options,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, options.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilters(options.nameFilters);
    dialog.setDefaultSuffix(options.defaultSuffix);
    if (!options.proposedName.isEmpty())
        dialog.selectFile(options.proposedName);
    dialog.setSizeGripEnabled(true);
    dialog.setProxyModel(new RussianFileDetails(&dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool QtDialogs::askYesNo(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return runMessageBox(box) == QMessageBox::Yes;
}

ChangedFileAnswer QtDialogs::askAboutChangedFile(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent);
    QPushButton* reload = box.addButton(QStringLiteral("Перечитать"), QMessageBox::AcceptRole);
    QPushButton* writeOver = box.addButton(QStringLiteral("Записать поверх"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(reload);
    runMessageBox(box);
    if (box.clickedButton() == reload)
        return ChangedFileAnswer::Reload;
    return box.clickedButton() == writeOver ? ChangedFileAnswer::WriteOver : ChangedFileAnswer::Cancel;
}

void QtDialogs::tell(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Ok, parent);
    runMessageBox(box);
}

// A terminal that started the program gets the report too, also when no one is at the screen to read it.
void QtDialogs::reportError(QWidget* parent, const QString& text)
{
    std::fputs((QStringLiteral("Ludarium: ") + text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    tell(parent, QStringLiteral("Ludarium"), text, MessageIcon::Error);
}

std::optional<QString> QtDialogs::chooseOpenFile(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::chooseSaveFile(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptSave);
}
