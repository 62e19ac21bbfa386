#include "QtDialogs.h"

#include "CloseOnlyTitleBar.h"
#include "FocusFramedButton.h"
#include "RussianFileDetails.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>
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
// A text taller than the screen leaves room for (a long list of dates in a question) shows in a scrolled
// area, so that the caption and the buttons stay on the screen.
void scrollLongText(QMessageBox& box, const QWidget* parent)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (index < 0)
        return;
    const QSize room = ScreenFit::roomInside(parent);
    const int scrollBar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
    // Beside the text: the icon, the margins and the gaps, which leave the rest of the screen's width to it.
    const int besideText = grid->totalSizeHint().width() - label->sizeHint().width();
    const int textWidth =
        std::max(std::min(label->sizeHint().width(), room.width() - besideText - 2 * scrollBar),
                 10 * box.fontMetrics().averageCharWidth());
    label->setWordWrap(true);
    const int textHeight = label->heightForWidth(textWidth);
    const int others = grid->totalSizeHint().height() - label->sizeHint().height();
    // The box lays itself out only as it shows, with spacing and a line or two more than measured here.
    const int slack = 3 * box.fontMetrics().lineSpacing();
    const int budget = std::max(room.height() - others - slack, slack);
    if (textHeight <= budget)
        return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* area = new QScrollArea(&box);
    area->setObjectName(QStringLiteral("MessageScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(label);
    area->setFixedSize(textWidth + scrollBar, budget);
    grid->addWidget(area, row, column, rows, columns);
}

int runMessageBox(QMessageBox& box)
{
    scrollLongText(box, box.parentWidget());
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
    ScreenFit::fitDialog(&box, box.parentWidget());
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
    ScreenFit::fitDialog(&dialog, parent);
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
