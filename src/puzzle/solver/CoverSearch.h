// The bitboard search behind CoverRun: fills the lowest empty cell (or, where only whether a
// covering exists matters or in a count in a square box, the most constrained one), prunes empty
// pockets the shapes left cannot fill, remembers boards proven to have no covering, and cuts the
// region's symmetries by pinning one piece. It keeps its own stack, so it can stop after any node
// and go on later from there.
#pragma once

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "puzzle/solver/BitBoard.h"
#include "puzzle/solver/CoverProblem.h"
#include "puzzle/solver/PocketCheck.h"

template <int Words> class CoverSearch : public CoverRunner {
  public:
    using Board = BitBoard<Words>;

    CoverSearch(const CoverProblem& problem, CoverMode mode, const CoverOptions& options)
        : problem_(problem), mode_(mode), nodeBudget_(options.nodeBudget),
          onCovering_(options.onCovering), pockets_(problem, remaining_) {
        for (const PieceType& type : problem_.types)
            remaining_.push_back(int(type.pieces.size()));
        guided_ = mode == CoverMode::FirstOnly;
        pockets_.layOut(guided_ || mode == CoverMode::AnyCovering, options.placements);
        // Counting in a square box fills the cell with the fewest fits among the tightest ones:
        // no side there is narrow enough for the lowest cell to be as constrained.
        bool square = problem_.width == problem_.height;
        counting_ = (mode == CoverMode::CountAll || mode == CoverMode::CountUpToSymmetry) &&
                    pockets_.layOutByLowest(square);
        tightest_ = counting_ && square;
        useTable(options.deadEnds);
        result_.regionSymmetries = int(problem_.symmetryBits.size());
        bool cutSymmetry =
            mode_ == CoverMode::CountUpToSymmetry && problem_.symmetryBits.size() > 1;
        // Every covering has one place of a piece that is alone of its form: starting from each
        // place of the one with the fewest (up to symmetry, from one of each class) puts the
        // hardest piece first. Counting every covering, that pays in a square box only: in a
        // long one, filling the lowest cell across its narrow side constrains more.
        bySymmetry_ = cutSymmetry;
        bool pinAll = mode_ == CoverMode::CountAll && problem_.width == problem_.height;
        pinned_ = cutSymmetry || pinAll ? choosePinnedType(pinnedClasses_) : -1;
        if (pinned_ < 0 && cutSymmetry)
            for (int g = 1; g < int(problem_.symmetryBits.size()); ++g)
                checkedSymmetries_.push_back(g);
        if (pinned_ >= 0) {
            remaining_[pinned_] = 0;
            if (deadEnds_) shapesLeft_ -= formCode_[pinned_];
        }
        pockets_.countTypesLeft();
        for (int t = 0; t < int(remaining_.size()); ++t)
            cellsLeft_ += remaining_[t] * problem_.types[t].size;
        // A board of so few cells is settled by the pocket test, which tiles it exactly: in a
        // count the table would only be looked up for it in vain.
        if (counting_) tableCells_ = PocketCheck<Words>::exactPocket + 1;
    }

    bool step(uint64_t nodes) override {
        // A count by the lowest cell run to its end at once, as most are: the same nodes in the
        // same order, by plain recursion instead of frames kept to stop at.
        if (counting_ && !tightest_ && !nodeBudget_ && frames_.empty() && rootsStarted_ == 0 &&
            nodes >= UINT64_MAX - result_.nodes) {
            Board root;
            while (nextRoot(root))
                countFrom(root);
            return true;
        }
        uint64_t until = result_.nodes + std::min(nodes, UINT64_MAX - result_.nodes);
        while (!stop_) {
            if (frames_.empty() && !startNextRoot()) break;
            if (stop_ || frames_.empty()) continue;
            if (result_.nodes >= until) return false;
            advance();
        }
        return true;
    }

    const CoverResult& result() const override { return result_; }

  private:
    using Move = typename PocketCheck<Words>::Move;

    // One part-filled board on the stack and how far its cell's candidates have been tried.
    struct Frame {
        Board filled;
        int bit;
        int type = 0; // the type being tried; with tightest_, the end of the frame's list
        size_t index = 0;
        bool found = false;   // a covering was reached below
        bool byMove = false;  // reached by the move on top of stack_
        bool anyCell = false; // fills its most constrained cell (a probe), not its lowest
        int shape = -1;       // with anyCell: places this type (one piece left) instead
    };

    void useTable(DeadEnds* table) {
        if (!table || !(table->layout() == problem_.layout)) return;
        for (size_t t = 0; t < problem_.types.size(); ++t) {
            int form = table->formIndex(problem_.types[t].form);
            if (form < 0 || remaining_[t] > 15) return;
            formCode_.push_back(uint64_t(1) << (4 * form));
            shapesLeft_ += remaining_[t] * formCode_.back();
        }
        deadEnds_ = table;
    }

    // The next root: the whole region, or with a pinned piece one root per class of its places.
    bool startNextRoot() {
        Board root;
        if (!nextRoot(root)) return false;
        enter(root, false);
        return true;
    }

    bool nextRoot(Board& root) {
        if (pinned_ < 0) {
            root = pockets_.blocked();
            return rootsStarted_++ == 0;
        }
        while (rootsStarted_ < pinnedClasses_.size()) {
            const auto& [mask, fixing] = pinnedClasses_[rootsStarted_++];
            checkedSymmetries_ = fixing;
            stack_.assign(1, Move{pinned_, mask});
            root = pockets_.blocked() | mask;
            if (counting_) pockets_.layOutBodies(root);
            if (!pockets_.deadAround(root, mask)) return true;
        }
        return false;
    }

    // A node of a count by the lowest cell and everything below it, as enter, advance and leave
    // go through it; true when a covering lies below.
    bool countFrom(const Board& filled) {
        ++result_.nodes;
        Board empty = pockets_.all().andNot(filled);
        if (!empty.any()) {
            recordSolution();
            return true;
        }
        int bit = empty.lowest();
        bool found = false;
        for (uint64_t types = pockets_.typesLeft(); types; types &= types - 1) {
            int t = __builtin_ctzll(types);
            auto run = pockets_.lowestRun(bit, t);
            for (const Board* at = run.from; at != run.to; ++at) {
                if (at->intersects(filled)) continue;
                Board next = filled | *at;
                if (!livesOn(next, *at, t)) continue;
                pockets_.take(t);
                if (deadEnds_) shapesLeft_ -= formCode_[t];
                cellsLeft_ -= problem_.types[t].size;
                stack_.push_back(Move{t, *at});
                found |= countFrom(next);
                undoMove();
            }
        }
        if (!found && deadEnds_ && cellsLeft_ >= tableCells_)
            deadEnds_->noteDead(empty.words.data(), Words, shapesLeft_);
        return found;
    }

    // A node: a covering when no cell is left, else a frame for the cell to fill next.
    void enter(const Board& filled, bool byMove) {
        ++result_.nodes;
        if (nodeBudget_ && result_.nodes > nodeBudget_) {
            stop_ = true;
            result_.complete = false;
            return;
        }
        Board empty = pockets_.all().andNot(filled);
        if (!empty.any()) {
            if (guided_ && !frames_.empty() && frames_.back().anyCell) return confirmProbe(byMove);
            recordSolution();
            if (!frames_.empty()) frames_.back().found = true;
            if (byMove) undoMove();
            return;
        }
        bool anyCell = guided_ || mode_ == CoverMode::AnyCovering;
        Frame frame{filled, empty.lowest()};
        frame.byMove = byMove;
        frame.anyCell = anyCell;
        if (tightest_) {
            if (fitLists_.size() <= frames_.size()) fitLists_.resize(frames_.size() + 1);
            auto choice = pockets_.tightestCell(filled, fitLists_[frames_.size()]);
            frame.bit = choice.bit;
            frame.type = choice.fits; // the end of its list
        }
        if (anyCell) {
            // A probe for the first covering in order fills cells only: its frames may turn
            // into plain ones.
            auto choice = pockets_.mostConstrained(filled, !guided_);
            frame.bit = choice.bit;
            frame.shape = choice.type;
        }
        frames_.push_back(frame);
    }

    // A probe found a covering below its first board: that board leads to the first covering
    // in order, so the search goes on from it in order, leaving the probe's boards.
    void confirmProbe(bool byMove) {
        if (byMove) undoMove();
        while (frames_.size() >= 2 && frames_[frames_.size() - 2].anyCell) {
            if (frames_.back().byMove) undoMove();
            frames_.pop_back();
        }
        Frame& first = frames_.back();
        first.anyCell = false;
        first.type = 0;
        first.index = 0;
        first.bit = pockets_.all().andNot(first.filled).lowest();
    }

    void advance() {
        Frame& frame = frames_.back();
        Board next;
        int type;
        if (!nextChild(frame, next, type)) return leave();
        pockets_.take(type);
        if (deadEnds_) shapesLeft_ -= formCode_[type];
        cellsLeft_ -= problem_.types[type].size;
        stack_.push_back(Move{type, next.andNot(frame.filled)});
        enter(next, true);
    }

    // The next placement at the frame's cell (or of its shape) that fits and leaves no pocket
    // unfillable.
    bool nextChild(Frame& frame, Board& next, int& type) {
        if (tightest_) return nextListed(frame, next, type);
        if (counting_) return nextAtLowest(frame, next, type);
        if (frame.shape >= 0) return nextPlace(frame, next, type);
        for (; frame.type < pockets_.types(); ++frame.type, frame.index = 0) {
            int t = frame.type;
            if (!remaining_[t]) continue;
            auto list = frame.anyCell ? pockets_.coversOf(frame.bit, t)
                                      : pockets_.placementsAt(frame.bit, t);
            while (frame.index < list.size()) {
                const Board& mask = list.from[frame.index++];
                if (mask.intersects(frame.filled)) continue;
                next = frame.filled | mask;
                if (livesOn(next, mask, t)) {
                    type = t;
                    return true;
                }
            }
        }
        return false;
    }

    // Counting fills the lowest cell only, from its placements laid out by lowest cell: the
    // types left are a mask, so the used ones cost nothing.
    bool nextAtLowest(Frame& frame, Board& next, int& type) {
        const Board filled = frame.filled;
        for (uint64_t types = pockets_.typesLeft() & (~uint64_t(0) << frame.type); types;
             types &= types - 1, frame.index = 0) {
            int t = __builtin_ctzll(types);
            auto run = pockets_.lowestRun(frame.bit, t);
            if (t != frame.type) frame.type = t, frame.index = 0;
            for (const Board* at = run.from + frame.index; at != run.to; ++at) {
                if (at->intersects(filled)) continue;
                next = filled | *at;
                if (livesOn(next, *at, t)) {
                    frame.index = size_t(at + 1 - run.from);
                    type = t;
                    return true;
                }
            }
        }
        frame.type = pockets_.types();
        return false;
    }

    // The tightest cell's placements that fit, listed when it was chosen.
    bool nextListed(Frame& frame, Board& next, int& type) {
        const Move* fits = fitLists_[frames_.size() - 1].data();
        while (frame.index < size_t(frame.type)) {
            const Move& move = fits[frame.index++];
            next = frame.filled | move.mask;
            if (livesOn(next, move.mask, move.type)) {
                type = move.type;
                return true;
            }
        }
        return false;
    }

    bool nextPlace(Frame& frame, Board& next, int& type) {
        auto list = pockets_.everyPlaceOf(frame.shape);
        while (frame.index < list.size()) {
            const Board& mask = list.from[frame.index++];
            if (mask.intersects(frame.filled)) continue;
            next = frame.filled | mask;
            if (livesOn(next, mask, frame.shape)) {
                type = frame.shape;
                return true;
            }
        }
        return false;
    }

    // The table's slot is asked for first and read last: the pocket test runs while it loads.
    bool livesOn(const Board& next, const Board& mask, int type) {
        if (pockets_.leavesLoneCell(next, mask)) return false; // before the table is asked
        Board empty = pockets_.all().andNot(next);
        uint64_t shapesLeft = deadEnds_ ? shapesLeft_ - formCode_[type] : 0;
        bool table = deadEnds_ && cellsLeft_ - problem_.types[type].size >= tableCells_;
        if (table) deadEnds_->prefetch(empty.words.data(), Words, shapesLeft);
        pockets_.take(type);
        bool dead = pockets_.deadAround(next, mask, true) ||
                    (table && deadEnds_->knownDead(empty.words.data(), Words, shapesLeft));
        pockets_.giveBack(type);
        return !dead;
    }

    void leave() {
        Frame frame = frames_.back();
        frames_.pop_back();
        if (!frame.found && deadEnds_ && !stop_ && cellsLeft_ >= tableCells_)
            deadEnds_->noteDead(pockets_.all().andNot(frame.filled).words.data(), Words,
                                shapesLeft_);
        if (frame.found && !frames_.empty()) frames_.back().found = true;
        if (frame.byMove) undoMove();
    }

    void undoMove() {
        int type = stack_.back().type;
        pockets_.giveBack(type);
        if (deadEnds_) shapesLeft_ += formCode_[type];
        cellsLeft_ += problem_.types[type].size;
        stack_.pop_back();
    }

    Board transformed(const Board& mask, int symmetry) const {
        const std::vector<int>& map = problem_.symmetryBits[symmetry];
        Board out;
        for (int w = 0; w < Words; ++w)
            for (uint64_t bits = mask.words[w]; bits; bits &= bits - 1)
                out.set(map[w * 64 + __builtin_ctzll(bits)]);
        return out;
    }

    std::vector<Move> transformed(const std::vector<Move>& moves, int symmetry) const {
        std::vector<Move> out;
        out.reserve(moves.size());
        for (const Move& move : moves)
            out.push_back(Move{move.type, transformed(move.mask, symmetry)});
        std::sort(out.begin(), out.end());
        return out;
    }

    void recordSolution() {
        if (mode_ == CoverMode::FirstOnly || mode_ == CoverMode::AnyCovering) {
            stop_ = true;
            keepFirstSolution();
        }
        if (mode_ != CoverMode::CountUpToSymmetry) {
            ++result_.solutions;
            ++result_.allSolutions;
            if (onCovering_) onCovering_(placedPieces());
            return;
        }
        // Counted only in its smallest form among the images under the symmetries checked.
        std::vector<Move> solution = transformed(stack_, 0);
        int fixedBy = 1;
        for (int g : checkedSymmetries_) {
            std::vector<Move> image = transformed(stack_, g);
            if (image < solution) return;
            if (image == solution) ++fixedBy;
        }
        if (result_.solutions == 0) keepFirstSolution();
        ++result_.solutions;
        result_.allSolutions += problem_.symmetryBits.size() / fixedBy;
        if (onCovering_) onCovering_(placedPieces());
    }

    void keepFirstSolution() { result_.firstSolution = placedPieces(); }

    // The covering on the stack, as the pieces' cells.
    std::vector<PlacedPiece> placedPieces() const {
        std::vector<PlacedPiece> pieces;
        pieces.reserve(stack_.size());
        std::vector<size_t> used(problem_.types.size(), 0);
        for (const Move& move : stack_) {
            PlacedPiece placed{problem_.types[move.type].pieces[used[move.type]++], {}};
            placed.cells.reserve(problem_.types[move.type].size);
            for (int bit = 0; bit < problem_.bitCount; ++bit)
                if (move.mask.test(bit)) placed.cells.push_back(problem_.cellOf(bit));
            pieces.push_back(std::move(placed));
        }
        return pieces;
    }

    // Placements of a type, one per class under the region's symmetries (the smallest mask),
    // each with the symmetries that map it onto itself.
    std::vector<std::pair<Board, std::vector<int>>> placementClasses(int type) const {
        std::vector<std::pair<Board, std::vector<int>>> classes;
        int symmetries = bySymmetry_ ? int(problem_.symmetryBits.size()) : 1;
        for (int bit = 0; bit < problem_.bitCount; ++bit)
            for (const Board& mask : pockets_.placementsAt(bit, type)) {
                if (mask.intersects(pockets_.blocked())) continue;
                std::vector<int> fixing;
                bool smallest = true;
                for (int g = 1; g < symmetries && smallest; ++g) {
                    Board image = transformed(mask, g);
                    if (image < mask) smallest = false;
                    if (image == mask) fixing.push_back(g);
                }
                if (smallest) classes.push_back({mask, fixing});
            }
        return classes;
    }

    // A type with one piece can be pinned to one placement per class; the fewer classes the
    // better. Its classes are left in `best`. A class holds at most one placement a symmetry,
    // so a type with too many placements for fewer classes is passed over unsorted.
    int choosePinnedType(std::vector<std::pair<Board, std::vector<int>>>& best) const {
        int pinned = -1;
        size_t symmetries = bySymmetry_ ? problem_.symmetryBits.size() : 1;
        for (int t = 0; t < int(problem_.types.size()); ++t) {
            if (problem_.types[t].pieces.size() != 1) continue;
            if (pinned >= 0) {
                size_t places = 0;
                for (const Board& mask : pockets_.everyPlaceOf(t))
                    places += !mask.intersects(pockets_.blocked());
                if ((places + symmetries - 1) / symmetries >= best.size()) continue;
            }
            auto classes = placementClasses(t);
            if (pinned < 0 || classes.size() < best.size()) pinned = t, best.swap(classes);
        }
        return pinned;
    }

    const CoverProblem& problem_;
    CoverMode mode_;
    bool counting_ = false; // CountAll or CountUpToSymmetry, with the placements by lowest cell
    bool tightest_ = false; // counting, filling the tightest cell rather than the lowest
    uint64_t nodeBudget_;
    std::function<void(const std::vector<PlacedPiece>&)> onCovering_;
    std::vector<int> remaining_;
    PocketCheck<Words> pockets_;
    DeadEnds* deadEnds_ = nullptr;
    std::vector<uint64_t> formCode_;
    uint64_t shapesLeft_ = 0; // the table's key for remaining_
    int cellsLeft_ = 0;       // of the pieces left: the empty cells
    int tableCells_ = 0;      // the fewest empty cells of a board the table is used for
    int pinned_ = -1;
    bool bySymmetry_ = false; // the pinned piece's places are taken one of each class
    std::vector<std::pair<Board, std::vector<int>>> pinnedClasses_;
    size_t rootsStarted_ = 0;
    std::vector<Frame> frames_;
    std::vector<std::vector<Move>> fitLists_; // with tightest_: each frame's placements to try
    std::vector<Move> stack_;
    std::vector<int> checkedSymmetries_;
    bool stop_ = false;
    // The first covering in order is found by going down in order only into boards a probe (a
    // search in the quickest order) has shown to lead to a covering.
    bool guided_ = false;
    CoverResult result_;
};
