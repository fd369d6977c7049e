#include "cli/Console.h"

#include <iostream>
#include <string>

void ConsoleOutput::Result(const QString& line) {
    std::lock_guard guard(lock);
    EndProgressLine();
    Write(results, line + u'\n');
}

void ConsoleOutput::Message(const QString& line) {
    std::lock_guard guard(lock);
    EndProgressLine();
    Write(messages, line + u'\n');
}

void ConsoleOutput::ProgressLine(const QString& text) {
    std::lock_guard guard(lock);
    Write(messages, u'\r' + text);
    progressLineOpen = !muted;
}

void ConsoleOutput::ProgressText(const QString& line) {
    std::lock_guard guard(lock);
    EndProgressLine();
    Write(messages, line + u'\n');
}

std::optional<QString> ConsoleOutput::Ask(const QString& question) {
    {
        std::lock_guard guard(lock);
        EndProgressLine();
        Write(messages, question);
    }
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(answer.c_str());
}

void ConsoleOutput::Mute() {
    std::lock_guard guard(lock);
    EndProgressLine();
    muted = true;
}

void ConsoleOutput::EndProgressLine() {
    if (progressLineOpen) {
        progressLineOpen = false;
        Write(messages, QStringLiteral("\n"));
    }
}

void ConsoleOutput::Write(std::FILE* stream, const QString& text) {
    if (muted) {
        return;
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}
