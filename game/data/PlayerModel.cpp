/*
 * Succeeds on an empty table too, because no key is looked at.
 */
#include "game/data/PlayerModel.h"

namespace rg {

void PlayerModel::initWithDic(const RecordReader&) {}

}  // namespace rg
