# The code that each kind of component adds to the sections of the *.in files. Only reading is inline: everything
# else is compiled once, which keeps the entity classes cheap to include.

macro(entity_emit_catalogue_entries)
    string(APPEND lookup "    static constexpr int ${Name} = ${index};\n")
    string(APPEND matchers
        "    static constexpr ComponentMatcher<${Entity}> ${Name}{${index}, ${Lookup}::componentNames};\n")
    string(APPEND names "    \"${Name}\",\n")
    string(APPEND types "    ComponentType::Of<Corvane::${Class}>(\"${fullName}\"),\n")
endmacro()

macro(entity_emit_record)
    if(has_computed)
        string(APPEND properties "    ${option_computed}() const;\n")
    endif()
    # Only a record of plain values can be compared, and so be captured.
    if(NOT declarations MATCHES "\\*|Ref|_ptr")
        string(APPEND properties "    bool operator==(const ${Class}&) const = default;\n")
    endif()
    if(has_borrowed)
        set(borrowedIncludes "#include \"entity_model/generated/game_components.h\"\n")
    else()
        string(APPEND records "\nstruct ${Class} {\n${declarations}${properties}};\n")
    endif()
endmacro()

macro(entity_emit_holder)
    string(APPEND contextMembers "
    ${Entity}* ${name}Entity() const { return static_cast<${Entity}*>(FindHolder(${index})); }
")
endmacro()

macro(entity_emit_flag)
    set(declarations "")
    entity_emit_record()
    set(getter is${Name})
    if(has_prefix)
        set(getter ${option_prefix}${Name})
    endif()
    string(APPEND entityMembers "
    bool ${getter}() const { return HasComponent(${index}); }
    void set${Name}(bool value) { SetFlag(${index}, value); }
")
    if(has_unique)
        entity_emit_holder()
        string(APPEND contextMembers "\
    bool ${getter}() const { return FindHolder(${index}) != nullptr; }
    void set${Name}(bool value);
")
        string(APPEND definitions "
void ${Context}Context::set${Name}(bool value) {
    if (value == ${getter}()) return;
    if (value) {
        CreateEntity()->set${Name}(true);
    } else {
        ${name}Entity()->Destroy();
    }
}
")
    endif()
endmacro()

macro(entity_emit_data)
    entity_spell_fields("${kindArgument}")
    entity_emit_record()
    string(APPEND entityMembers "
    ${Class}& ${name}() const { return *static_cast<${Class}*>(GetComponent(${index})); }
    bool has${Name}() const { return HasComponent(${index}); }
    void Add${Name}(${parameters});
    void Replace${Name}(${parameters});
    void Remove${Name}() { RemoveComponent(${index}); }
")
    if(declarations MATCHES "std::vector")
        string(APPEND entityMembers "    void Notify${Name}Changed() { NotifyChanged(${index}); }\n")
    endif()
    string(APPEND definitions "
void ${Entity}::Add${Name}(${parameters}) {
    auto& component = *static_cast<${Class}*>(SpareComponent(${index}));
${assignments}    AddSpare(${index});
}

void ${Entity}::Replace${Name}(${parameters}) {
    auto& component = *static_cast<${Class}*>(SpareComponent(${index}));
${assignments}    ReplaceWithSpare(${index});
}
")
    if(has_unique)
        entity_emit_unique_data()
    endif()
endmacro()

macro(entity_emit_unique_data)
    entity_emit_holder()
    string(APPEND contextMembers "\
    ${Class}& ${name}() const { return static_cast<${Entity}*>(RequireHolder(${index}))->${name}(); }
    bool has${Name}() const { return FindHolder(${index}) != nullptr; }
    ${Entity}* Set${Name}(${parameters});
    void Replace${Name}(${parameters});
    void Remove${Name}() { RequireHolder(${index})->Destroy(); }
")
    string(APPEND definitions "
${Entity}* ${Context}Context::Set${Name}(${parameters}) {
    RequireNoHolder(${index});
    ${Entity}* holder = CreateEntity();
    holder->Add${Name}(${arguments});
    return holder;
}

void ${Context}Context::Replace${Name}(${parameters}) {
    ${Entity}* holder = ${name}Entity();
    (holder ? holder : CreateEntity())->Replace${Name}(${arguments});
}
")
endmacro()

macro(entity_emit_sources)
    string(REGEX REPLACE "Sources$" "" Modifier ${Name})
    entity_change_first_letter(TOLOWER ${Modifier} modifier)
    if(kind_${Modifier} STREQUAL "flag")
        set(Total bool)
        set(addSource "if (source && source->is${Modifier}()) total = true")
    else()
        set(Total float)
        set(addSource "if (source && source->has${Modifier}()) total += source->${modifier}().value")
    endif()
    set(properties "    ${Total} totalValue() const;\n")
    set(kindArgument "std::vector<EntityRef> values")
    entity_emit_data()
    string(APPEND entityMembers "\
    void Add${Modifier}Source(EntityRef value);
    void Remove${Modifier}Source(EntityRef value);
")
    string(APPEND definitions "
${Total} ${Class}::totalValue() const {
    ${Total} total{};
    for (const EntityRef& source : values) {
        ${addSource};
    }
    return total;
}

void ${Entity}::Add${Modifier}Source(EntityRef value) {
    if (!has${Name}()) {
        // The first one is simply added, so that watchers see no replacement.
        auto& component = *static_cast<${Class}*>(SpareComponent(${index}));
        component.values.assign(1, value);
        return AddSpare(${index});
    }
    ${name}().values.push_back(value);
    Notify${Name}Changed();
}

void ${Entity}::Remove${Modifier}Source(EntityRef value) {
    if (!has${Name}()) return;
    EraseFirst(${name}().values, value);
    Notify${Name}Changed();
}
")
endmacro()

macro(entity_emit_listeners)
    set(kindArgument "std::vector<Ref<I${Name}>> value")
    entity_emit_data()
    string(APPEND entityMembers "\
    void Add${Name}(Ref<I${Name}> value);
    void Remove${Name}(Ref<I${Name}> value, bool removeComponentWhenEmpty = true);
")
    string(APPEND definitions "
void ${Entity}::Add${Name}(Ref<I${Name}> value) {
    if (!has${Name}()) {
        auto& component = *static_cast<${Class}*>(SpareComponent(${index}));
        component.value.assign(1, value);
        return AddSpare(${index});
    }
    ${name}().value.push_back(value);
    Notify${Name}Changed();
}

void ${Entity}::Remove${Name}(Ref<I${Name}> value, bool removeComponentWhenEmpty) {
    auto& listeners = ${name}().value;
    DropDeadListeners(listeners);
    EraseFirst(listeners, value);
    if (removeComponentWhenEmpty && listeners.empty()) {
        Remove${Name}();
    } else {
        Notify${Name}Changed();
    }
}
")
    entity_emit_event()
endmacro()

macro(entity_emit_event)
    string(REGEX REPLACE "Listener$" "" Event ${Name})
    string(REGEX REPLACE "^Any|Removed$" "" Source ${Event})
    if(NOT DEFINED kind_${Source})
        message(FATAL_ERROR "${table}: ${Name} listens to ${Source}, which is no component")
    endif()
    entity_change_first_letter(TOLOWER ${Source} source)
    set(scope Self)
    if(Event MATCHES "^Any")
        set(scope Any)
    endif()
    set(change Added)
    set(eventFields "${fields_${Source}}")
    if(Event MATCHES "Removed$")
        set(change Removed)
        set(eventFields "")
    endif()
    entity_spell_fields("${eventFields}")
    set(values "")
    if(eventFields)
        set(values "\
    void ReadValues(${Entity}* changed) override { _values = changed->${source}(); }

    ${Source}Component _values;
")
    endif()
    if(has_order)
        list(APPEND orderedEvents "${option_order} ${Event}")
    endif()

    string(APPEND interfaces "
class I${Name} {
public:
    virtual ~I${Name}() = default;
    virtual void On${Event}(${Entity}* entity${eventParameters}) = 0;
};
")
    string(APPEND eventSystems "
class ${Event}EventSystem final : public EventSystem<${Entity}> {
public:
    explicit ${Event}EventSystem(Contexts& contexts);

private:
    void CallListeners(${Entity}* listening, ${Entity}* changed) override;
${values}    std::vector<Ref<I${Name}>> _listenerBuffer;
};
")
    string(APPEND eventDefinitions "
${Event}EventSystem::${Event}EventSystem(Contexts& contexts)
    : EventSystem(contexts.${context}, EventScope::${scope}, GroupEvent::${change}, ${Context}Matcher::${Source},
                  ${Context}Matcher::${Name}) {}

void ${Event}EventSystem::CallListeners(${Entity}* listening, ${Entity}* changed) {
    DropDeadListeners(listening->${name}().value);
    _listenerBuffer = listening->${name}().value;
    for (const Ref<I${Name}>& listener : _listenerBuffer) {
        if (listener) listener->On${Event}(changed${eventArguments});
    }
}
")
endmacro()
