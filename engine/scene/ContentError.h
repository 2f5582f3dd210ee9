#pragma once
// What the content loaders report. Each problem names the file, the object path, the component and
// the field, so a level author can go straight to it. A load that found problems throws one
// ContentError holding all of them, and nothing of the broken scene or asset is kept.
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

struct ContentProblem {
    std::string file;       // relative to the content folder: "scenes/Level1.scene.json"
    std::string object;     // "Table/Bowl"; empty when the problem is not on an object
    std::string component;  // the registered component type name
    std::string field;      // "groups[1].Items[0]"
    std::string problem;

    // "scenes/Level1.scene.json: object 'Table/Bowl', component 'Mover', field 'target': no object ..."
    std::string Text() const;
};

class ContentError : public Error {
public:
    explicit ContentError(std::vector<ContentProblem> problems);
    ContentError(std::string file, std::string problem);
    const std::vector<ContentProblem>& Problems() const { return _problems; }

private:
    std::vector<ContentProblem> _problems;
};

// Collects problems while one file is read: the readers keep going after a bad value so that one
// run reports as much as it can.
class ProblemList {
public:
    explicit ProblemList(std::string file) : _file(std::move(file)) {}

    const std::string& File() const { return _file; }
    void Add(std::string object, std::string component, std::string field, std::string problem);
    void Add(std::string problem) { Add({}, {}, {}, std::move(problem)); }
    // Problems found while reading another file (an asset this one needs) are kept as they are.
    void Append(const std::vector<ContentProblem>& problems);
    bool Empty() const { return _problems.empty(); }
    const std::vector<ContentProblem>& Problems() const { return _problems; }
    void ThrowIfAny() const;

private:
    std::string _file;
    std::vector<ContentProblem> _problems;
};

}  // namespace engine
