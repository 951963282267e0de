#include "engine/core/log.h"

int main() {
    engine::log::Info("<color=green>Veloria</color> starting");
    return 0;
}
