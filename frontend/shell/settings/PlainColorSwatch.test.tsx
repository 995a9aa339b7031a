// @vitest-environment jsdom
// The plain swatch must look exactly like the kit's ColorSwatch: same elements, classes, data attributes and styles.
import { ColorSwatch } from '@mantine/core';
import type { ReactElement } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import { themedLook, type Look } from '../../testing/kitLook';
import { PlainColorSwatch } from './PlainColorSwatch';

function drawn(element: ReactElement): Look {
  return themedLook(element, (container) => container.querySelector('.mantine-ColorSwatch-root'));
}

describe('PlainColorSwatch', () => {
  beforeAll(() => stubMediaQueries(true));

  it.each([
    { color: '#12b886', size: 12 },
    { color: 'var(--mantine-color-red-5)', size: 22 },
  ])('draws $color at $size px as the kit does', ({ color, size }) => {
    expect(drawn(<PlainColorSwatch color={color} size={size} />)).toEqual(
      drawn(<ColorSwatch component="div" color={color} size={size} />),
    );
  });
});
