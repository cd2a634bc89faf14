/*
 * Checks when a container builds its objects, in which order it destroys them and what its errors
 * say. Motors write their name into a shared journal when they are injected and again when they
 * are destroyed, which makes the order visible. Hen and Egg need each other and serve the error
 * messages, first for a missing binding and then for a circular one.
 */
#include "engine/injection/container.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

using Journal = std::vector<std::string>;

struct IMotor {
    virtual ~IMotor() = default;
};

// Inject fills the journal pointer that the destructor uses, so a motor must be injected before it
// is destroyed, and the journal must outlive it.
struct Motor : IMotor, Injectable {
    explicit Motor(std::string name) : name(std::move(name)) {}
    ~Motor() override { journal->push_back("~" + name); }
    void Inject(Container& container) override {
        container.Fill(journal);
        journal->push_back(name);
    }

    std::string name;
    Journal* journal = nullptr;
};

// Egg's Inject is defined after both types are complete, because the two refer to each other.
struct Hen;
struct Egg : Injectable {
    void Inject(Container& container) override;
};
struct Hen : Injectable {
    void Inject(Container& container) override { container.Resolve<Egg>(); }
};
void Egg::Inject(Container& container) { container.Resolve<Hen>(); }

struct Installer : IInstaller {
    explicit Installer(std::function<void(Container&)> install) : install(std::move(install)) {}
    void InstallBindings(Container& container) override { install(container); }
    std::function<void(Container&)> install;
};

TEST(Container, BuildsEachKindOfBindingAtItsMomentAndDestroysInReverse) {
    LogCapture log;
    Journal journal;
    Motor queued("queued");
    {
        // The inner scope ends the container's life before the last check, while the journal and
        // the queued motor live on.
        Container container;
        // The journal is bound last, yet both the queued and the eager motor need it. Injection
        // must therefore wait until the bindings are complete.
        Installer installer([&](Container& container) {
            container.QueueForInjection(queued);
            container.Bind<IMotor>().ToSingle<Motor>("lazy");
            container.Bind<IMotor>().ToSingle<Motor>("eager").AtOnce();
            container.Bind<Motor>("spare").ToTransient("spare");
            container.Bind<Journal>().ToInstance(journal);
        });
        container.Install({&installer});
        // The lazy motor is missing because nobody has asked for it yet. The exchange also empties
        // the journal for the next stage.
        EXPECT_THAT(std::exchange(journal, {}), ElementsAre("queued", "eager"));

        const std::vector<IMotor*> motors = container.ResolveAll<IMotor>();
        // The result follows the order of binding, not of building: lazy comes first although
        // eager was built earlier.
        EXPECT_EQ(dynamic_cast<Motor*>(motors.at(0))->name, "lazy");
        EXPECT_EQ(container.ResolveAll<IMotor>(), motors);
        // A transient binding builds a new object per request, and the container keeps both until
        // its own end.
        EXPECT_NE(&container.Resolve<Motor>("spare"), &container.Resolve<Motor>("spare"));
        journal.clear();
    }
    // The reverse of the build order eager, lazy, spare, spare. The queued motor is absent since
    // the container does not own it.
    EXPECT_THAT(journal, ElementsAre("~spare", "~spare", "~lazy", "~eager"));
}

TEST(Container, ErrorsNameTheTypes) {
    Container container;
    container.Bind<Hen>().ToSingle();
    EXPECT_THAT([&] { container.Resolve<Hen>(); },
                ThrowsMessage<InjectionError>("No binding for Egg, which is needed by Hen"));
    // The failed attempt must leave nothing behind: the next one builds Hen again and now gets as
    // far as Egg, which asks for Hen.
    container.Bind<Egg>().ToSingle();
    EXPECT_THAT([&] { container.Resolve<Hen>(); },
                ThrowsMessage<InjectionError>("Circular binding: Hen -> Egg -> Hen"));
    // A second binding of the same type makes a single Resolve ambiguous, although ResolveAll
    // accepts several.
    container.Bind<Egg>().ToSingle();
    EXPECT_THAT([&] { container.Resolve<Egg>(); }, ThrowsMessage<InjectionError>("More than one binding for Egg"));

    auto object = std::make_unique<Object>();
    container.Bind<Object>("UI").ToInstance(*object);
    // The binding outlasts its object. The container has to notice this and report the binding as
    // missing, not hand out a dangling reference.
    object.reset();
    EXPECT_THAT([&] { container.Resolve<Object>("UI"); },
                ThrowsMessage<InjectionError>("No binding for Object \"UI\""));
}

}  // namespace
}  // namespace Corvane::Testing
