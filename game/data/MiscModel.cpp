/*
 * Accepts whatever table it is given, even an empty one, since it reads no key.
 */
#include "game/data/MiscModel.h"

namespace rg {

void MiscModel::initWithDic(const RecordReader&) {}

}  // namespace rg
