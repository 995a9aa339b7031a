import { prefNames, type Entry } from '../../data/db/keys';
import { usePref } from '../../data/db/prefStore';
import type { Period } from './periods';

/** The summary's stored filters, unit and view, each a preference that survives restarts. */
export function useSummaryPrefs() {
  const [period, setPeriod] = usePref(prefNames.dashboardPeriod as Entry<Period>);
  const [range, setRange] = usePref(prefNames.dashboardRange);
  const [accounts, setAccounts] = usePref(prefNames.dashboardAccounts);
  const [assets, setAssets] = usePref(prefNames.dashboardAssets);
  const [tags, setTags] = usePref(prefNames.dashboardTags);
  const [tagMode, setTagMode] = usePref(prefNames.dashboardTagMode);
  const [unit, setUnit] = usePref(prefNames.dashboardUnit);
  const [rValue, setRValue] = usePref(prefNames.dashboardRValue);
  const [kpiView, setKpiView] = usePref(prefNames.dashboardKpiView);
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
