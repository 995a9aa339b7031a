// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { markDataUrl, markStyles, markSvg } from './mark';

const scaleOf = (drawn: number) => drawn / 441.3;

describe('product mark', () => {
  it.each([
    ['white-black', '#0d0d0f', '#f2f2f2', 'translate(82 88)', scaleOf(860)],
    ['gold-black', '#0d0d0f', '#c9a84d', 'translate(82 88)', scaleOf(860)],
    ['black-gold', '#c9a84d', '#111111', 'translate(82 88)', scaleOf(860)],
    ['gold', null, '#c9a84d', 'translate(12 12)', scaleOf(1000)],
  ])('draws %s on %s in %s, placed at %s', (style, background, color, placed, scale) => {
    const doc = new DOMParser().parseFromString(markSvg(style), 'image/svg+xml');
    const svg = doc.documentElement;
    expect(svg.namespaceURI).toBe('http://www.w3.org/2000/svg');
    expect([svg.getAttribute('width'), svg.getAttribute('height'), svg.getAttribute('viewBox')]).toEqual([
      '1024',
      '1024',
      '0 0 1024 1024',
    ]);
    const rect = svg.querySelector('rect');
    if (background) {
      expect(svg.firstElementChild).toBe(rect);
      expect([
        rect?.getAttribute('width'),
        rect?.getAttribute('height'),
        rect?.getAttribute('rx'),
        rect?.getAttribute('fill'),
      ]).toEqual(['1024', '1024', '190', background]);
    } else {
      expect(rect).toBeNull();
    }
    expect(svg.querySelector('g')?.getAttribute('transform')).toBe(
      `${placed} scale(${scale}) translate(-289.4 -244.4)`,
    );
    expect(svg.querySelector('g > path')?.getAttribute('fill')).toBe(color);
  });

  it('lists the four styles with their Spanish labels, the white-on-black one first', () => {
    expect(markStyles.map((s) => [s.value, s.label])).toEqual([
      ['white-black', 'Blanca sobre negro'],
      ['gold-black', 'Dorada sobre negro'],
      ['black-gold', 'Negra sobre dorado'],
      ['gold', 'Dorada, sin fondo'],
    ]);
  });

  it('draws an unknown style as white on black', () => {
    expect(markSvg('purple')).toBe(markSvg('white-black'));
  });

  it('gives a data URL holding the percent-encoded picture', () => {
    const url = markDataUrl('gold');
    expect(url.startsWith('data:image/svg+xml;utf8,%3Csvg%20')).toBe(true);
    expect(decodeURIComponent(url.slice('data:image/svg+xml;utf8,'.length))).toBe(markSvg('gold'));
    expect(url).not.toMatch(/[<>"# ]/);
  });
});
