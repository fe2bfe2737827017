#pragma once

#include <QString>

#include <map>

// The host passes sets of these enumerations as bits, so every value keeps its number.

/// A set of an enumeration's values: bit n stands for the value n.
template <class Enum, class Bits>
class EnumSet
{
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<Enum> values)
    {
        for (const Enum value : values)
            bits |= Bit(value);
    }

    constexpr bool Has(Enum value) const { return (bits & Bit(value)) != 0; }
    constexpr EnumSet operator|(EnumSet other) const
    {
        other.bits |= bits;
        return other;
    }
    constexpr bool operator==(const EnumSet &) const = default;

private:
    static constexpr Bits Bit(Enum value) { return static_cast<Bits>(1U << value); }

    Bits bits = 0;
};

/// A category of subjects. Its number is the key of `TCag_AnaCateg`.
enum TAnaFilterCAG : quint8 {
    afi_CAG_None,
    afi_CAG_Alunni,
    afi_CAG_Tutori,
    afi_CAG_Personale,
    afi_CAG_ben,
    afi_CAG_Altro,
    afi_CAG_Eda,
};
using TAnaFilterCAGs = EnumSet<TAnaFilterCAG, quint8>;

inline constexpr TAnaFilterCAG allCategories[] = {afi_CAG_None, afi_CAG_Alunni, afi_CAG_Tutori, afi_CAG_Personale,
                                                  afi_CAG_ben,  afi_CAG_Altro,  afi_CAG_Eda};
/// The categories whose subjects the registry changes and numbers. Beneficiaries are only shown.
inline constexpr TAnaFilterCAGs editableCategories{afi_CAG_Alunni, afi_CAG_Tutori, afi_CAG_Personale, afi_CAG_Altro,
                                                   afi_CAG_Eda};

enum TFilterType : quint8 { filterNone, filterOne, filterMany };

/// What a category or a filter takes away from the registry window.
enum TCfgDenyAction : quint8 {
    deaDenyAnaEdit,
    deaDenyAnaInsert,
    deaDenyAnaDelete,
    deaDenySmartFilter,
    deaDenyFind,
    deaDenyStatoCivile,
    deaDenyVivente,
    deaDenyTitStudio,
    deaDenyProfessioni,
    deaDenyExtraFilterInfo, ///< class and school year in the caption of a pupils' filter
    deaDenyPrivacyCheck,
    deaDenyHideBarCodeSearch, ///< denies the hiding: with it the bar-code box is shown
};
using TCfgDenyActions = EnumSet<TCfgDenyAction, quint16>;

/// An option of the filter wizard for one category.
enum TAnaFilterSpecific : quint8 {
    afdlgInsNO,      ///< proposes to impose conditions
    afdlgInsYES,     ///< proposes no conditions, unless `afdlgInsNO` is there too
    afdlgSede_Sel,   ///< no effect
    afdlgClasse_Sel, ///< no effect
    afdlgClasse_All, ///< no effect
    afdlgOrder_Nome, ///< of the four orders, the first that is there is proposed
    afdlgOrder_DN,
    afdlgOrder_CF,
    afdlgOrder_Code,
    afdlgFltNoAns, ///< no effect
    afdlgFltAnf,   ///< lists only the staff of the chosen financial year
    afdlgSkipCnd,
    afdlgSkipIstituto, ///< no effect
    afdlgSkipSede,     ///< no effect
    afdlgSkipAS,       ///< no effect
    afdlgSkipOther,    ///< skips the birth year
    afdlgSkipOrder,
    afdlgSkipEnd,
    afdlgSkipANF,
    afdlgNoSkipCAGChoose, ///< shows the category step even when there is only one to choose
};
using TAnaFilterSpecifics = EnumSet<TAnaFilterSpecific, quint32>;
using SpecificsByCategory = std::map<TAnaFilterCAG, TAnaFilterSpecifics>;

/// Decides which subjects a registry window lists, and what may be done with them.
struct TAnaFilter
{
    TAnaFilterCAG Categoria = afi_CAG_None;
    TFilterType FilterType = filterNone;
    QString SQLSelect;   ///< ends with a first condition
    QString SQLWhere;    ///< further conditions, each beginning with AND, and the order
    int iASStart = 0;    ///< the calendar years of the chosen school year; 0 when none was asked for
    int iASStop = 0;     ///< the year after `iASStart`
    int iClsId = 0;      ///< -1 when the clerk chose no class, 0 when she was not asked
    QString Descrizione; ///< for the clerk; the wizard writes lines of the form NAME=value
    TCfgDenyActions DenyActions;
    int DetailActivePage = 0; ///< the detail tab that was on show when the filter was last left

    /// The value of the description's line with this label; empty when there is none.
    QString DescribedValue(const QString &label) const;
};

// The labels of the description that the window reads back.
inline const QString schoolYearLabel = "Anno scolastico";
inline const QString classLabel = "Classe";
