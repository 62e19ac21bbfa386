#pragma once

class QUrl;

// Hands an address to the desktop, which opens it with the handler chosen for its kind (mail program, web
// browser). Whether that worked is not known to the program and not reported.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

// The desktop's own default handlers.
class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QUrl& url) override;
};
