/*
 * Turns content problems into readable text and into the exception that carries them. A
 * ProblemList gathers problems under its one file name, and ThrowIfAny copies them into a
 * ContentError, whose message has one problem after another on separate lines.
 */
#include "engine/scene/ContentError.h"

namespace engine {

// Empty parts are skipped: file "a.json", field "x" and problem "bad" give "a.json: field 'x':
// bad", and without the field "a.json: bad".
std::string ContentProblem::Text() const {
    std::string where;
    auto part = [&](const char* label, const std::string& value) {
        if (value.empty()) return;
        where += where.empty() ? " " : ", ";
        where += std::string(label) + " '" + value + "'";
    };
    part("object", object);
    part("component", component);
    part("field", field);
    return file + ":" + where + (where.empty() ? " " : ": ") + problem;
}

namespace {

std::string JoinProblems(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const auto& p : problems)
        text += (text.empty() ? "" : "\n") + p.Text();
    return text;
}

}  // namespace

// The base class is initialised first, so the message is joined before the list is moved into the
// member.
ContentError::ContentError(std::vector<ContentProblem> problems)
    : Error(JoinProblems(problems)), _problems(std::move(problems)) {}

ContentError::ContentError(std::string file, std::string problem)
    : ContentError(std::vector<ContentProblem>{{std::move(file), {}, {}, {}, std::move(problem)}}) {}

void ProblemList::Add(std::string object, std::string component, std::string field, std::string problem) {
    _problems.push_back(
        {_file, std::move(object), std::move(component), std::move(field), std::move(problem)});
}

void ProblemList::Append(const std::vector<ContentProblem>& problems) {
    _problems.insert(_problems.end(), problems.begin(), problems.end());
}

void ProblemList::ThrowIfAny() const {
    if (!_problems.empty()) throw ContentError(_problems);
}

}  // namespace engine
