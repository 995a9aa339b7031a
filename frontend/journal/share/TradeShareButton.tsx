import { useState } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { useJournal } from '../../data/journal/useJournal';
import { useTavlo } from '../../data/tavlo/tavloContext';
import type { TradeCardData } from '../../screens/share/cardTypes';
import { ShareButton } from '../../screens/share/ShareButton';
import { ShareDialog } from '../../screens/share/ShareDialog';
import { TradeCard } from '../../screens/share/TradeCard';
import { PhotoChooser } from './PhotoChooser';
import { photoUrls, type ChooserPhoto } from './photoUrls';
import { isShareableTrade, tradeCardData, tradeFileName, tradePhotoItems } from './tradeCardData';

/** "Compartir trade": the trade as a share card with one of its pictures. */
export function TradeShareButton({ trade }: { trade: Trade }) {
  const journal = useJournal();
  const { accounts } = useTavlo();
  const [data, setData] = useState<TradeCardData | null>(null);
  const [photos, setPhotos] = useState<ChooserPhoto[]>([]);

  const open = async () => {
    const found = await photoUrls(tradePhotoItems(trade, journal));
    setPhotos(found);
    setData(tradeCardData(trade, journal, found[0]?.url ?? null));
  };

  return (
    <>
      <ShareButton label="Compartir trade" disabled={!isShareableTrade(trade)} onClick={() => void open()} />
      <ShareDialog
        opened={data !== null}
        onClose={() => setData(null)}
        fileName={tradeFileName(trade)}
        size={accounts.find((account) => account.key === trade.account)?.size ?? null}
        render={(format) => data && <TradeCard data={data} format={format} />}
        extra={
          data && (
            <PhotoChooser
              photos={photos}
              value={data.image ? [data.image] : []}
              onChange={(urls) => setData({ ...data, image: urls[0] ?? null })}
              max={1}
            />
          )
        }
      />
    </>
  );
}
