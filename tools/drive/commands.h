// The command language of velomar-drive.
#pragma once

#include "tools/drive/driver.h"

namespace velomar {

// Carries out one command line and gives its answer: {"ok":true,...} or {"ok":false,"error":...}.
Record Execute(Driver& driver, const QString& line);

}  // namespace velomar
