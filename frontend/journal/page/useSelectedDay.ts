import { useState } from 'react';
import { useView } from '../../navigation/navigation';

/**
 * The day the user picked, remembered as a day so that filters can hide it and give it back. A day requested by
 * another view replaces it once per request: each navigation carries a new counter.
 */
export function useSelectedDay(): [string | null, (day: string) => void] {
  const { journalDay, seq } = useView();
  const [selected, setSelected] = useState<string | null>(null);
  const [seenSeq, setSeenSeq] = useState(0);
  if (journalDay !== null && seq !== seenSeq) {
    setSeenSeq(seq);
    setSelected(journalDay);
  }
  return [selected, setSelected];
}
