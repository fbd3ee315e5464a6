#include "reader/reader_status.h"

#include <utility>

namespace qtx {

std::string_view ReaderStatusText(ReaderStatus status)
{
    switch (status) {
    case ReaderStatus::Ready:
        return "Reader ready";
    case ReaderStatus::NotFound:
        return "No reader found";
    case ReaderStatus::CannotOpen:
        return "Reader found but cannot be opened";
    case ReaderStatus::Unknown:
        break;
    }
    return {};
}

void ReaderStatusBoard::note(ReaderStatus status)
{
    status_ = status;
    if (listener_)
        listener_(status);
}

void ReaderStatusBoard::setListener(Listener listener)
{
    listener_ = std::move(listener);
}

} // namespace qtx
