// The injection container: single shared instances, parent lookup, clear errors.
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shop {
struct IWallet {
    virtual ~IWallet() = default;
    virtual int Coins() const = 0;
};
struct IBank {
    virtual ~IBank() = default;
};
// Both interfaces sit on one class, so the IBank part of a Wallet normally has another address
// than the Wallet itself. The counter goes up with each default construction and does not go down
// on destruction.
struct Wallet : IWallet, IBank {
    static inline int made = 0;
    Wallet() { ++made; }
    int Coins() const override { return 5; }
};
struct Unbound {};
}  // namespace shop

namespace {

using engine::Container;
using engine::ResolveError;
using shop::IWallet;
using shop::Wallet;

class ContainerTest : public ::testing::Test {
protected:
    // The counter is static and outlives a test, so without this reset the counts below would
    // depend on which tests ran before.
    void SetUp() override { Wallet::made = 0; }
};

TEST_F(ContainerTest, SingleBindingIsCreatedLazilyOnceAndShared) {
    Container c;
    c.BindSingle<IWallet, Wallet>();
    EXPECT_EQ(Wallet::made, 0) << "nothing is made before the first resolve";
    IWallet& first = c.Resolve<IWallet>();
    IWallet& second = c.Resolve<IWallet>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.Coins(), 5);
    EXPECT_EQ(Wallet::made, 1);
}

TEST_F(ContainerTest, InstanceBindingHandsOutThatInstance) {
    Container c;
    auto wallet = std::make_shared<Wallet>();
    c.BindInstance<IWallet>(wallet);
    EXPECT_EQ(c.ResolveShared<IWallet>(), wallet);
    // This one lives on the stack, so the container may refer to it but must not delete it.
    // Declared after c, it is also gone before c is.
    Wallet outside;
    c.BindExisting<shop::IBank>(outside);
    EXPECT_EQ(&c.Resolve<shop::IBank>(), &outside);
    // A null instance is refused at binding, not at the first resolve, and with a different
    // exception from a missing binding.
    EXPECT_THROW(c.BindInstance<shop::Unbound>(nullptr), engine::ArgumentNullException);
}

TEST_F(ContainerTest, FactoryRunsOnceOnFirstResolveWithTheContainer) {
    Container c;
    int calls = 0;
    Container* given = nullptr;
    c.BindFactory<IWallet>([&](Container& from) {
        ++calls;
        given = &from;
        return std::make_shared<Wallet>();
    });
    EXPECT_EQ(calls, 0);
    // The two resolves may be evaluated in either order; whichever comes first runs the factory
    // and the other must reuse its result.
    EXPECT_EQ(&c.Resolve<IWallet>(), &c.Resolve<IWallet>());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(given, &c);
}

TEST_F(ContainerTest, FactoryThatMakesNothingIsAnError) {
    Container c;
    c.BindFactory<IWallet>([](Container&) { return std::shared_ptr<IWallet>(); });
    // Binding succeeds, because the factory has not run yet; its empty pointer shows up only here.
    EXPECT_THROW(c.Resolve<IWallet>(), ResolveError);
}

TEST_F(ContainerTest, AliasSharesTheTargetsInstance) {
    Container c;
    c.BindSingle<Wallet>();
    c.BindAlias<IWallet, Wallet>();
    c.BindAlias<shop::IBank, Wallet>();
    Wallet& wallet = c.Resolve<Wallet>();
    // The cast shifts the pointer to the right base part, so the test compares like with like and
    // does not assume equal addresses.
    EXPECT_EQ(&c.Resolve<IWallet>(), static_cast<IWallet*>(&wallet));
    EXPECT_EQ(&c.Resolve<shop::IBank>(), static_cast<shop::IBank*>(&wallet));
    EXPECT_EQ(Wallet::made, 1);
}

TEST_F(ContainerTest, SceneContainerSeesTheProjectAndNotTheOtherWayRound) {
    Container project;
    project.BindSingle<IWallet, Wallet>();
    // The scenes keep a pointer to their parent, so project is declared first and destroyed last.
    Container sceneA(&project), sceneB(&project);
    sceneA.BindSingle<shop::Unbound>();
    EXPECT_EQ(sceneA.Parent(), &project);
    // A project service resolved from two scenes is one instance, made in the project container.
    EXPECT_EQ(&sceneA.Resolve<IWallet>(), &sceneB.Resolve<IWallet>());
    EXPECT_EQ(&sceneA.Resolve<IWallet>(), &project.Resolve<IWallet>());
    EXPECT_TRUE(sceneA.HasBinding<shop::Unbound>());
    EXPECT_FALSE(project.HasBinding<shop::Unbound>());
    // For a missing binding TryResolve gives null where Resolve throws.
    EXPECT_EQ(project.TryResolve<shop::Unbound>(), nullptr);
    // Lookup goes up to the parent but not sideways: what sceneA binds stays unknown to sceneB.
    EXPECT_THROW(sceneB.Resolve<shop::Unbound>(), ResolveError);
}

TEST_F(ContainerTest, ResolvingAnUnboundTypeThrowsNamingIt) {
    Container c;
    try {
        c.Resolve<shop::Unbound>();
        FAIL() << "expected ResolveError";
    } catch (const ResolveError& e) {
        EXPECT_STREQ(e.what(), "No binding for type shop::Unbound");
    }
}

TEST_F(ContainerTest, BindingATypeTwiceThrows) {
    Container c;
    c.BindSingle<IWallet, Wallet>();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((c.BindSingle<IWallet, Wallet>()), ResolveError);
}

// Declared early because Egg's constructor names Chicken. Resolving Egg builds Egg, which resolves
// Chicken, which resolves Egg again before the first Egg is finished.
struct Chicken;
struct Egg {
    explicit Egg(Container& c) : chicken(&c.Resolve<Chicken>()) {}
    Chicken* chicken;
};
struct Chicken {
    explicit Chicken(Container& c) : egg(&c.Resolve<Egg>()) {}
    Egg* egg;
};

TEST_F(ContainerTest, CircularDependencyThrowsInsteadOfRecursingForever) {
    Container c;
    c.BindSingle<Egg>();
    c.BindSingle<Chicken>();
    try {
        c.Resolve<Egg>();
        FAIL() << "expected ResolveError";
    } catch (const ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("Circular dependency while resolving"), std::string::npos);
    }
    // The failed attempt leaves nothing half-made behind: it fails the same way again.
    EXPECT_THROW(c.Resolve<Chicken>(), ResolveError);
}

TEST_F(ContainerTest, ConstructorTakingTheContainerGetsItsDependencies) {
    struct Shop {
        explicit Shop(Container& c) : wallet(c.Resolve<IWallet>()) {}
        IWallet& wallet;
    };
    Container c;
    c.BindSingle<IWallet, Wallet>();
    c.BindSingle<Shop>();
    EXPECT_EQ(&c.Resolve<Shop>().wallet, &c.Resolve<IWallet>());
}

TEST_F(ContainerTest, ReleasesWhatItMadeInReverseOrderOfCreation) {
    // Static because a local struct may not use its function's automatic variables; it therefore
    // keeps its content if the test is repeated, hence the clear below.
    static std::vector<std::string> freed;
    struct First {
        ~First() { freed.push_back("first"); }
    };
    struct Second {
        ~Second() { freed.push_back("second"); }
    };
    struct Third {
        ~Third() { freed.push_back("third"); }
    };
    freed.clear();
    {
        Container c;
        // Binding order differs from creation order on purpose. First is bound last but already
        // exists then; Second and Third are made by the resolves, in that order. Creation is
        // first, second, third, so release must be third, second, first, while reversed binding
        // order would give first, second, third.
        c.BindSingle<Third>();
        c.BindSingle<Second>();
        c.BindInstance<First>(std::make_shared<First>());
        c.Resolve<Second>();
        c.Resolve<Third>();
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"third", "second", "first"}));
}

}  // namespace
