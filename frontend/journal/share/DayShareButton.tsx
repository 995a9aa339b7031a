import { useState } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { useJournal } from '../../data/journal/useJournal';
import { useWithoutMistakes } from '../../data/stats/useWithoutMistakes';
import { useTavlo } from '../../data/tavlo/tavloContext';
import type { DayCardData } from '../../screens/share/cardTypes';
import { DayCard } from '../../screens/share/DayCard';
import { ShareButton } from '../../screens/share/ShareButton';
import { ShareDialog } from '../../screens/share/ShareDialog';
import { closedTradesOf, dayCardData, dayPhotoItems, daySize, maxDayImages } from './dayCardData';
import { PhotoChooser } from './PhotoChooser';
import { photoUrls, type ChooserPhoto } from './photoUrls';

/** "Compartir día": the day as a share card with up to four of its pictures. `trades` may include open ones. */
export function DayShareButton({ day, trades }: { day: string; trades: Trade[] }) {
  const journal = useJournal();
  const perfect = useWithoutMistakes();
  const { accounts } = useTavlo();
  const [data, setData] = useState<DayCardData | null>(null);
  const [photos, setPhotos] = useState<ChooserPhoto[]>([]);
  const closed = closedTradesOf(trades);

  const open = async () => {
    const found = await photoUrls(dayPhotoItems(day, closed, journal));
    setPhotos(found);
    // One picture per trade to start with; the user may add up to the most a card holds.
    const images = found.slice(0, Math.min(closed.length, maxDayImages)).map((photo) => photo.url);
    setData(dayCardData(day, closed, journal, journal.mistakes, perfect, images));
  };

  return (
    <>
      <ShareButton label="Compartir día" disabled={closed.length === 0} onClick={() => void open()} />
      <ShareDialog
        opened={data !== null}
        onClose={() => setData(null)}
        fileName={`tavlo-${day}`}
        size={daySize(trades, accounts)}
        render={(format) => data && <DayCard data={data} format={format} />}
        extra={
          data && (
            <PhotoChooser
              photos={photos}
              value={data.images}
              onChange={(images) => setData({ ...data, images })}
              max={maxDayImages}
            />
          )
        }
      />
    </>
  );
}
