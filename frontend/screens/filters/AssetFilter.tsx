import { FilterSelect } from '../../widgets/FilterSelect';
import { keepPresent } from '../../data/list/keepPresent';
import { useAssetRoots } from './useAssetRoots';

export interface AssetFilterProps {
  value: string[];
  onChange: (value: string[]) => void;
  w?: number | string;
}

/** The choice of traded roots shared by the filter bars. */
export function AssetFilter({ value, onChange, w = 220 }: AssetFilterProps) {
  const roots = useAssetRoots();
  return (
    <FilterSelect data={roots} value={keepPresent(value, roots)} onChange={onChange} placeholder="Activos" w={w} />
  );
}
