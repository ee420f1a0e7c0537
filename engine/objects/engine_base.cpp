/*
 * Implements the creating calls of the engine's root object by handing a maker function to Answer,
 * which runs it inside the guarded call, so that whatever it throws becomes an HRESULT. The one
 * piece with logic is LanguageFactory, which asks the concrete engine through CheckLanguages
 * whether it can read the languages.
 */
#include "engine/objects/engine_base.h"

#include "engine/objects/image_objects.h"
#include "engine/objects/parameter_objects.h"
#include "engine/objects/region.h"
#include "engine/objects/text_objects.h"

namespace engine {
namespace {

class LanguageFactory final : public ComObject<ILanguageFactory> {
public:
    explicit LanguageFactory(EngineBase* engine) : m_engine(engine) {}

    HRESULT BuildTextLanguage(const wchar_t* names, ITextLanguage** language) override
    {
        return Answer(language, [&] {
            // Has to come first: it throws for a language that the engine cannot read, and then no
            // language object is made.
            m_engine->CheckLanguages(&Required(names));
            return MakeTextLanguage(names);
        });
    }

private:
    // Keeps the engine alive for as long as a host holds the factory, even after it has released
    // the engine itself.
    InterfacePtr<EngineBase> m_engine;
};

} // namespace

HRESULT EngineBase::CreateDocumentProcessingParams(IDocumentProcessingParams** params)
{
    return Answer(params, &MakeDocumentProcessingParams);
}

HRESULT EngineBase::CreateDocSubParams(IDocSubParams** params)
{
    return Answer(params, &MakeDocSubParams);
}

HRESULT EngineBase::CreateRtfExportParams(IRtfExportParams** params)
{
    return Answer(params, &MakeRtfExportParams);
}

HRESULT EngineBase::CreatePrepareImageMode(IPrepareImageMode** mode)
{
    return Answer(mode, &MakePrepareImageMode);
}

HRESULT EngineBase::CreateImageModification(IImageModification** modification)
{
    return Answer(modification, &MakeImageModification);
}

HRESULT EngineBase::CreateRegion(IRegion** region)
{
    return Answer(region, [] { return Make<Region>(); });
}

HRESULT EngineBase::CreateCharParams(ICharParams** params)
{
    return Answer(params, &MakeCharParams);
}

HRESULT EngineBase::CreateIntsCollection(IIntsCollection** collection)
{
    return Answer(collection, &MakeIntsCollection);
}

HRESULT EngineBase::get_engineSettings(IEngineSettings** settings)
{
    return Answer(settings, &MakeEngineSettings);
}

HRESULT EngineBase::get_languageFactory(ILanguageFactory** factory)
{
    // Made anew for each call, so the engine holds no pointer back to the factory and the two form
    // no cycle.
    return Answer(factory, [&] { return Make<LanguageFactory>(this); });
}

HRESULT EngineBase::languageToLocale(LONG language, ULONG* locale)
{
    // With the default sort order, a locale identifier is its language identifier.
    return Answer(locale, language);
}

} // namespace engine
