// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { stubLayout } from '../../testing/jsdomLayout';
import { PhotoChooser } from './PhotoChooser';
import type { ChooserPhoto } from './photoUrls';

const photos: ChooserPhoto[] = ['a', 'b', 'c', 'd', 'e'].map((name) => ({
  title: `Foto ${name}`,
  url: `data:image/png;base64,${name}`,
}));

function Chooser({ start, max }: { start: string[]; max: number }) {
  const [value, setValue] = useState(start);
  return (
    <MantineProvider>
      <PhotoChooser photos={photos} value={value} onChange={setValue} max={max} />
    </MantineProvider>
  );
}

const tile = (name: string) => screen.getByTitle(`Foto ${name}`);
const places = () => photos.map((photo) => tile(photo.url.slice(-1)).textContent || '-').join('');
const dimmed = () =>
  photos.filter((photo) => tile(photo.url.slice(-1)).style.opacity === '0.45').map((photo) => photo.url.slice(-1));

beforeAll(stubLayout);
afterEach(cleanup);

describe('PhotoChooser', () => {
  it('numbers the choice, dims the rest once four are chosen and renumbers after a removal', () => {
    render(<Chooser start={photos.slice(0, 2).map((photo) => photo.url)} max={4} />);
    screen.getByText('Elige hasta 4, en el orden en que salen.');
    expect(places()).toBe('12---');
    fireEvent.click(tile('d'));
    fireEvent.click(tile('c'));
    expect(places()).toBe('1243-');
    expect(dimmed()).toEqual(['e']);
    fireEvent.click(tile('e'));
    expect(places()).toBe('1243-');
    fireEvent.click(tile('a'));
    expect(places()).toBe('-132-');
    expect(dimmed()).toEqual([]);
    fireEvent.click(screen.getByText('Sin foto'));
    expect(places()).toBe('-----');
  });

  it('keeps one picture with room for one, and shows nothing without pictures', () => {
    render(<Chooser start={[]} max={1} />);
    screen.getByText('Foto');
    fireEvent.click(tile('b'));
    fireEvent.click(tile('c'));
    expect(screen.getAllByRole('button', { pressed: true }).map((button) => button.title)).toEqual(['Foto c']);
    cleanup();
    render(
      <MantineProvider>
        <PhotoChooser photos={[]} value={[]} onChange={() => undefined} max={4} />
      </MantineProvider>,
    );
    expect(screen.queryByText('Sin foto')).toBeNull();
  });
});
