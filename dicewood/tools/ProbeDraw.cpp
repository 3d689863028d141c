#include "Probe.h"

int RunDraw(const std::vector<std::string>&, std::istream&, std::ostream&, std::ostream& Err) {
    Err << "dicewood-probe: this verb is not available yet\n";
    return 2;
}
