// The windowless result list against the result-list contract.
#include "tests/support/ResultListModel.h"

#include "tests/support/ResultListContract.h"

namespace skyvarna::contract {
namespace {

struct ModelFactory
{
    static std::unique_ptr<ResultListModel> make() { return std::make_unique<ResultListModel>(); }
};

using ModelType = ::testing::Types<ModelFactory>;
INSTANTIATE_TYPED_TEST_SUITE_P(Model, ResultListContract, ModelType);

} // namespace
} // namespace skyvarna::contract
