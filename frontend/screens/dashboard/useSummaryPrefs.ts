import { prefNames } from '../../data/db/keys';
import { usePref } from '../../data/db/prefs';
import type { AmountUnit } from './amountUnit';
import type { DayRange, Period } from './periods';
import type { TagMode } from './tagMatch';

/** The summary's stored filters, unit and view, each a preference that survives restarts. */
export function useSummaryPrefs() {
  const [period, setPeriod] = usePref<Period>(prefNames.dashboardPeriod.key, prefNames.dashboardPeriod.fallback as Period);
  const [range, setRange] = usePref<DayRange>(prefNames.dashboardRange.key, prefNames.dashboardRange.fallback);
  const [accounts, setAccounts] = usePref(prefNames.dashboardAccounts.key, prefNames.dashboardAccounts.fallback);
  const [assets, setAssets] = usePref(prefNames.dashboardAssets.key, prefNames.dashboardAssets.fallback);
  const [tags, setTags] = usePref(prefNames.dashboardTags.key, prefNames.dashboardTags.fallback);
  const [tagMode, setTagMode] = usePref<TagMode>(prefNames.dashboardTagMode.key, prefNames.dashboardTagMode.fallback);
  const [unit, setUnit] = usePref<AmountUnit>(prefNames.dashboardUnit.key, prefNames.dashboardUnit.fallback);
  const [rValue, setRValue] = usePref(prefNames.dashboardRValue.key, prefNames.dashboardRValue.fallback);
  const [kpiView, setKpiView] = usePref(prefNames.dashboardKpiView.key, prefNames.dashboardKpiView.fallback);
  return {
    period,
    setPeriod,
    range,
    setRange,
    accounts,
    setAccounts,
    assets,
    setAssets,
    tags,
    setTags,
    tagMode,
    setTagMode,
    unit,
    setUnit,
    rValue,
    setRValue,
    kpiView,
    setKpiView,
  };
}

export type SummaryPrefs = ReturnType<typeof useSummaryPrefs>;
