#pragma once

#include <QValidator>

// Refuses, as it is typed or pasted, any text that the list file cannot hold: characters outside Windows-1251
// and control characters. Such text never reaches a game.
class ListTextValidator final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
