#pragma once

#include "io/IoResult.h"
#include "io/ListFileGuard.h"

#include <QObject>
#include <QString>

class Dialogs;
class QWidget;

// "Сохранить диаграмму…" in the chart's context menu: the chart as drawn, the pie with its marks over its
// background, saved as a PNG picture at the screen's scale or as an SVG drawing, by the name's extension.
class ChartPicture final : public QObject {
    Q_OBJECT

public:
    ChartPicture(QWidget* chart, Dialogs& dialogs, ListFilePaths listFiles);

    // Writes the picture of the chart to path, replacing the file in one step.
    static IoResult save(QWidget* chart, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saveChosen();
    void openMenuByKeyboard();

    QWidget* chart_;
    Dialogs& dialogs_;
    ListFilePaths listFiles_;
    QString lastFile_;
};
