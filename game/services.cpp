/*
 * Keeps one process-wide Services value, handed out read-only and replaced whole by
 * installServices.
 */
#include "services.h"

namespace platform {
namespace {
Services& current() {
    static Services s;
    return s;
}
}  // namespace

const Services& services() {
    return current();
}

void installServices(Services standIns) {
    current() = std::move(standIns);
}

}  // namespace platform
