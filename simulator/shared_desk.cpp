// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// libqtx-desk.so: the simulated desk, loaded in front of the system's hidapi with
// LD_PRELOAD; on Windows hidapi.dll, put in the real one's place. Before every hidapi call it takes the desk
// folder's lock and re-reads the state when another process (qtx-desk) has changed it; after the call it
// writes back what the program changed (cells written, signals) and lets the lock
// go. Replies come in real time, after the state's reply delay.
#include "desk_state.h"
#include "simulated_desk.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace {

class SharedDesk {
public:
    explicit SharedDesk(desk::SimulatedDesk& desk) : desk_(desk), file_(desk::DeskFolder())
    {
        desk::ApplyState(state_, desk_);
    }

    void beforeCall()
    {
        try {
            lock_.emplace(file_);
            reload();
        } catch (const std::exception& error) {
            complain(error.what());
        }
    }

    void afterCall()
    {
        try {
            if (lock_ && inStep_)
                writeBack();
        } catch (const std::exception& error) {
            complain(error.what());
        }
        lock_.reset();
    }

    const std::string& folder() const { return file_.folder(); }

private:
    void reload()
    {
        const std::optional<std::string> text = file_.readText();
        if (!text) {
            state_ = desk::DeskState::initial();
            write();
        } else if (*text != text_ || !inStep_) {
            // A damaged file leaves the desk as it was, and is not written over.
            inStep_ = false;
            state_ = desk::ParseState(*text);
            text_ = *text;
            inStep_ = true;
        } else {
            return;
        }
        desk::ApplyState(state_, desk_);
    }

    void writeBack()
    {
        desk::DeskState changed = state_;
        desk::TakeChanges(changed, desk_);
        if (changed == state_)
            return;
        state_ = std::move(changed);
        write();
    }

    void write()
    {
        text_ = desk::FormatState(state_);
        file_.writeText(text_);
        inStep_ = true;
    }

    // Once for each new trouble, not at every call.
    void complain(const std::string& message)
    {
        if (message == lastComplaint_)
            return;
        lastComplaint_ = message;
        std::fprintf(stderr, "libqtx-desk: %s\n", message.c_str());
    }

    desk::SimulatedDesk& desk_;
    desk::StateFile file_;
    std::optional<desk::StateFile::Lock> lock_;
    desk::DeskState state_ = desk::DeskState::initial();
    std::string text_;    // the state file as last read or written here
    bool inStep_ = false; // whether state_ is what the file holds
    std::string lastComplaint_;
};

// The shared desk, made at the first hidapi call, so that a process that never
// calls hidapi (a child that inherited LD_PRELOAD) leaves the folder alone. None
// when the folder cannot be used: the desk is then the process's own.
SharedDesk* sharedDesk()
{
    static const std::unique_ptr<SharedDesk> shared = []() -> std::unique_ptr<SharedDesk> {
        try {
            auto made = std::make_unique<SharedDesk>(desk::SimulatedDesk::instance());
            std::fprintf(stderr, "libqtx-desk: simulated desk in %s (drive it with qtx-desk)\n",
                         made->folder().c_str());
            return made;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "libqtx-desk: %s; the desk is not shared\n", error.what());
            return nullptr;
        }
    }();
    return shared.get();
}

__attribute__((constructor)) void standInForHidapi()
{
    desk::SimulatedDesk& desk = desk::SimulatedDesk::instance();
    desk.reset();
    desk.logging = false; // the program may run for days
    desk::ApplyState(desk::DeskState::initial(), desk);
    desk.beforeCall = [] {
        if (SharedDesk* shared = sharedDesk())
            shared->beforeCall();
    };
    desk.afterCall = [] {
        if (SharedDesk* shared = sharedDesk())
            shared->afterCall();
    };
}

} // namespace
