/*
 * Runs the processing pipeline with small recording steps in place of the real ones. A sequence
 * for the whole request contains a loop, which runs a second sequence once for every payload
 * block; the result codes of the steps are merged on the way up. A failure code stops the steps,
 * the blocks and the later request steps, while error and hint codes let all of them run. The
 * tests read the outcome from the recorded tickets, run counters, progress reports and log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "comp/tavoqor2/pipeline/LoopNutzdaten.h"
#include "comp/tavoqor2/pipeline/ProcessingSteps.h"
#include "tests/comp/tavoqor2/PipelineFixture.h"

namespace tavo::qor2 {
namespace {

using fakes::ProgressReport;

// A per-block step that answers a fixed code for the block of one ticket and records what it saw.
class BlockStep : public INutzdatenProcessingStep {
public:
    // With the defaults the step answers 0 for any ticket, because both outcomes of the comparison
    // in process() are then 0.
    BlockStep(std::vector<std::string>& seen, std::string failingTicket = {}, std::int32_t failure = 0)
        : seen_(seen), failingTicket_(std::move(failingTicket)), failure_(failure) {}
    std::int32_t process(plugin2::iface::ITransferDaten&, QORDaten& block, const ProcessingContext&,
                         ProcessingResult&) override {
        // Recorded before the answer is chosen, so the step that fails also shows up in the list.
        seen_.push_back(block.getNutzdatenTicket());
        return block.getNutzdatenTicket() == failingTicket_ ? failure_ : 0;
    }

private:
    // A reference, so that several steps write to one list and their interleaving can be checked.
    // The list has to outlive the steps.
    std::vector<std::string>& seen_;
    std::string failingTicket_;
    std::int32_t failure_;
};

// A step for the whole request that counts its runs in a variable of the test and answers a fixed
// code. Placed behind the loop, it shows whether processing got past the blocks.
class RequestStep : public IProcessingStep {
public:
    RequestStep(std::int32_t& runs, std::int32_t answer) : runs_(runs), answer_(answer) {}
    std::int32_t process(plugin2::iface::IVorgang&, const ProcessingContext&, ProcessingResult&) override {
        ++runs_;
        return answer_;
    }

private:
    std::int32_t& runs_;
    std::int32_t answer_;
};

struct Pipeline {
    std::unique_ptr<ProcessingSteps> top = std::make_unique<ProcessingSteps>("Test-Verarbeitung");
    // Points into top, which owns the loop; valid only as long as top keeps that step.
    LoopNutzdaten* loop = nullptr;

    explicit Pipeline(std::unique_ptr<NutzdatenProcessingSteps> perBlock) {
        auto owned = std::make_unique<LoopNutzdaten>(std::move(perBlock));
        // The pointer has to be taken before the move in the next line, which leaves owned empty.
        loop = owned.get();
        top->add(std::move(owned));
    }
};

// Takes a vector that the tests fill with push_back(), since move-only pointers cannot be copied
// out of an initializer list.
std::unique_ptr<NutzdatenProcessingSteps> perBlock(std::vector<std::unique_ptr<INutzdatenProcessingStep>> steps) {
    auto composite = std::make_unique<NutzdatenProcessingSteps>();
    for (auto& step : steps) composite->add(std::move(step));
    return composite;
}

TEST(Pipeline, AFailingBlockEndsTheLoopAndTheStepsAfterIt) {
    testing::PipelineFixture f;
    f.host.offersProgress = true;
    for (const char* ticket : {"T1", "T2", "T3"}) f.block(ticket);
    std::vector<std::string> seen;
    std::vector<std::unique_ptr<INutzdatenProcessingStep>> steps;
    // This step fails for T2 only. T1 therefore passes both steps, T2 ends in the first one, and
    // T3 is never started, which gives the three entries T1, T1, T2.
    steps.push_back(std::make_unique<BlockStep>(seen, "T2", 610301106));
    steps.push_back(std::make_unique<BlockStep>(seen));
    Pipeline pipeline(perBlock(std::move(steps)));
    std::int32_t laterRuns = 0;
    pipeline.top->add(std::make_unique<RequestStep>(laterRuns, 0));

    EXPECT_EQ(pipeline.top->process(f.vorgang, f.context, f.result), 610301106);

    EXPECT_EQ(seen, (std::vector<std::string>{"T1", "T1", "T2"}));
    EXPECT_EQ(laterRuns, 0);
    // Second and third value are blocks done and blocks in total. The reports for T1 and T2 are 0
    // and 1 of 3; after the failure the loop still closes with 3 of 3, without a report of 2.
    EXPECT_EQ(f.host.progress, (std::vector<ProgressReport>{{30, 0, 3}, {30, 1, 3}, {30, 3, 3}}));
    // The progress object has to be released on the failure path as well.
    EXPECT_EQ(f.host.progressObjectsAlive, 0);
    EXPECT_EQ(f.host.lastContext, &f.hostContext);
    // The closing line is written in spite of the failure, so begin and end stay paired.
    EXPECT_EQ(f.host.logger.at(1), (std::vector<std::string>{"Beginne Verarbeitung von Test-Verarbeitung",
                                                             "Beende Verarbeitung von Test-Verarbeitung"}));
}

TEST(Pipeline, ErrorsAndHintsMergeAndLetEveryBlockAndStepRun) {
    testing::PipelineFixture f;
    for (const char* ticket : {"T1", "T2"}) f.block(ticket);
    std::vector<std::string> seen;
    std::vector<std::unique_ptr<INutzdatenProcessingStep>> steps;
    // T1 gets the hint 610001003 from the first step, T2 the error 610001002 from the second. The
    // loop merges them to the error, and the later hint of the request step does not replace it.
    steps.push_back(std::make_unique<BlockStep>(seen, "T1", 610001003));
    steps.push_back(std::make_unique<BlockStep>(seen, "T2", 610001002));
    Pipeline pipeline(perBlock(std::move(steps)));
    std::int32_t laterRuns = 0;
    pipeline.top->add(std::make_unique<RequestStep>(laterRuns, 610001003));

    EXPECT_EQ(pipeline.top->process(f.vorgang, f.context, f.result), 610001002);
    // Two blocks times two steps: neither code cut anything short.
    EXPECT_EQ(seen.size(), 4U);
    EXPECT_EQ(laterRuns, 1);
    EXPECT_TRUE(f.host.progress.empty()) << "no progress object offered";
}

TEST(Pipeline, TheLoopRefusesARequestWithoutOwnPayloadList) {
    testing::PipelineFixture f;
    LoopNutzdaten loop(perBlock({}));
    EXPECT_EQ(loop.process(f.vorgang, f.context, f.result), 610001017);

    // Implements the payload interface but is not the list class the loop works on, so a list
    // being present is not enough.
    class ForeignList : public plugin2::iface::INutzdaten {
        void dump() const override {}
    };
    f.vorgang.nutzdaten = std::make_unique<ForeignList>();
    EXPECT_EQ(loop.process(f.vorgang, f.context, f.result), 610001017);
    EXPECT_EQ(f.host.logger.at(4).back(), "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
}

TEST(Pipeline, IsACountsTheStepsOfAClassInTheTreeBelow) {
    std::vector<std::string> seen;
    std::vector<std::unique_ptr<INutzdatenProcessingStep>> steps;
    for (int i = 0; i < 3; ++i) steps.push_back(std::make_unique<BlockStep>(seen));
    Pipeline pipeline(perBlock(std::move(steps)));

    // The count goes down through the loop into the per-block sequence, so both levels find the
    // same three steps.
    EXPECT_EQ(pipeline.top->isA(typeid(BlockStep).name()), 3);
    EXPECT_EQ(pipeline.loop->isA(typeid(BlockStep).name()), 3);
    EXPECT_EQ(pipeline.top->isA(typeid(LoopNutzdaten).name()), 1);
    // The loop counts itself, but the sequence does not: the next line asks top for its own class
    // and gets 0.
    EXPECT_EQ(pipeline.loop->isA(typeid(LoopNutzdaten).name()), 1);
    EXPECT_EQ(pipeline.top->isA(typeid(ProcessingSteps).name()), 0);
}

TEST(Pipeline, AnUnnamedPerBlockSequenceLogsNothing) {
    testing::PipelineFixture f;
    QORDaten& block = f.block("T1");
    // Without a name there is no begin or end line, and without steps the merged result stays at
    // 0.
    NutzdatenProcessingSteps unnamed;
    EXPECT_EQ(unnamed.process(f.vorgang.transferDaten, block, f.context, f.result), 0);
    EXPECT_TRUE(f.host.logger.lines.empty());
}

}  // namespace
}  // namespace tavo::qor2
